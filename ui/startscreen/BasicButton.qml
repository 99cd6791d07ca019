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

    readonly property real inset: 2 * (compact ? 2 : 5) + 16
    implicitWidth: label.implicitWidth + inset
    implicitHeight: label.height + 2 * (compact ? 4 : 6)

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
        // Given less than its text's width, the label wraps instead of running past the border.
        width: Math.min(implicitWidth, Math.max(button.width - button.inset, 0))
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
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
