import QtQuick

// A text button drawn with a thin border; it brightens while hovered or pressed.
Item {
    id: button
    property string text
    property color borderColor: "transparent"
    property color textColor: "white"
    property color fill: "transparent"
    property int fontSize: 20
    property bool compact: false
    signal clicked()

    implicitWidth: label.implicitWidth + 2 * (compact ? 2 : 5) + 16
    implicitHeight: label.implicitHeight + 2 * (compact ? 4 : 6)

    Rectangle {
        anchors.fill: parent
        radius: 4
        border.width: 1
        border.color: button.borderColor
        color: mouse.pressed ? "#40ffffff" : (mouse.containsMouse ? "#1fffffff" : button.fill)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: button.textColor
        font.pixelSize: button.fontSize
        padding: button.compact ? 2 : 5
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
