import QtQuick
import QtQuick.Shapes

// One framework tile: the framework's icon on a light rounded square, its name below (beside
// it in compact mode).
Item {
    id: button
    property string frameworkId
    property string displayName
    property url icon
    property bool compact: false
    property real forcedWidth: 0
    signal clicked()

    readonly property real tile: compact ? 44 : 64
    readonly property real contentWidth: compact ? tile + 10 + nameText.implicitWidth : Math.max(tile, nameText.implicitWidth)
    readonly property real contentHeight: compact ? tile : tile + 5 + nameText.implicitHeight

    objectName: frameworkId
    implicitWidth: compact ? Math.max(forcedWidth, contentWidth + 8) : Math.max(80, contentWidth + 8)
    implicitHeight: compact ? contentHeight + 4 : Math.max(80, contentHeight + 8)

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "white"
        opacity: mouse.pressed ? 0.25 : (mouse.containsMouse ? 0.12 : 0)
    }

    Item {
        id: content
        width: button.contentWidth
        height: button.contentHeight
        x: button.compact ? 4 : (button.width - width) / 2
        y: (button.height - height) / 2

        Shape {
            id: square
            width: button.tile
            height: button.tile
            x: button.compact ? 0 : (content.width - width) / 2
            readonly property real r: 6 * button.tile / 64
            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: square.width / 2; centerY: square.height / 2
                    focalX: centerX; focalY: centerY
                    centerRadius: square.width * 46 / 64
                    GradientStop { position: 0; color: "white" }
                    GradientStop { position: 0.7; color: "white" }
                    GradientStop { position: 1; color: "#d2d2d2" }
                }
                startX: square.r; startY: 0
                PathLine { x: square.width - square.r; y: 0 }
                PathArc { x: square.width; y: square.r; radiusX: square.r; radiusY: square.r }
                PathLine { x: square.width; y: square.height - square.r }
                PathArc { x: square.width - square.r; y: square.height; radiusX: square.r; radiusY: square.r }
                PathLine { x: square.r; y: square.height }
                PathArc { x: 0; y: square.height - square.r; radiusX: square.r; radiusY: square.r }
                PathLine { x: 0; y: square.r }
                PathArc { x: square.r; y: 0; radiusX: square.r; radiusY: square.r }
            }
            Image {
                anchors.centerIn: parent
                source: button.icon
                sourceSize.width: button.tile * 52 / 64
                sourceSize.height: button.tile * 52 / 64
                width: sourceSize.width
                height: sourceSize.height
                fillMode: Image.PreserveAspectFit
            }
        }
        Text {
            id: nameText
            text: button.displayName
            color: "white"
            font.pixelSize: 14
            x: button.compact ? square.width + 10 : (content.width - implicitWidth) / 2
            y: button.compact ? (square.height - implicitHeight) / 2 : square.height + 5
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
