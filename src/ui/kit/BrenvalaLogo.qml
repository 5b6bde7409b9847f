import QtQuick
import QtQuick.Shapes
import Brenvala

// The app's logo: a torn till receipt with a rand coin, in its own fixed colours.
Item {
    id: root

    implicitWidth: 108
    implicitHeight: 108
    // Drawn next to the name it shows: decoration only.
    Accessible.ignored: true

    component Vlak: ShapePath {
        property alias pad: svg.path
        strokeWidth: -1
        strokeColor: "transparent"
        fillRule: ShapePath.WindingFill
        PathSvg {
            id: svg
        }
    }


    Shape {
        width: 108
        height: 108
        transform: Scale {
            xScale: root.width / 108
            yScale: root.height / 108
        }

        Vlak {
            fillColor: "#ffffffff"
            pad: "M36,30 L72,30 Q74,30 74,32 L74,78 L70,74 L66,78 L62,74 L58,78 L54,74 L50,78 L46,74 L42,78 L38,74 L34,78 L34,32 Q34,30 36,30 Z"
        }
        Vlak {
            fillColor: "#331f1b16"
            pad: "M40,38 L60,38 L60,41 L40,41 Z"
        }
        Vlak {
            fillColor: "#331f1b16"
            pad: "M40,45 L54,45 L54,48 L40,48 Z"
        }
        Vlak {
            fillColor: "#331f1b16"
            pad: "M40,52 L58,52 L58,55 L40,55 Z"
        }
        Vlak {
            fillColor: "#ff1f1b16"
            pad: "M68,58 m-11,0 a11,11 0 1,0 22,0 a11,11 0 1,0 -22,0"
        }
        Vlak {
            fillColor: "#fffbf6ee"
            pad: "M63.5,52.5 L68.5,52.5 Q72.5,52.5 72.5,56 Q72.5,58.6 70.2,59.4 L73,64 L70.2,64 L67.8,59.8 L66,59.8 L66,64 L63.5,64 Z M66,54.6 L66,57.8 L68.4,57.8 Q70,57.8 70,56.2 Q70,54.6 68.4,54.6 Z"
        }
    }
}
