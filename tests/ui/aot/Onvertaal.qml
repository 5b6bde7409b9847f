import QtQuick

// A function the QML compiler leaves to the interpreter: the check must see it.
Item {
    function verdubbel(x) {
        return x * 2
    }
}
