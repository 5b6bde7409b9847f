import QtQuick
import Brenvala

// A hub card's button for a destructive action (discard, leave).
SplitKnoppie {
    vol: false
    gevaar: true
}
