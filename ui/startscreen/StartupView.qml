import QtQuick

// The start screen of a new project: which framework is the sheet for?
Rectangle {
    id: root
    readonly property color canvas: darkScheme ? "#3a3a3a" : "#909090"
    // The lower buttons wrap their texts below this; the tiles and the heading need less.
    readonly property real minimumWidthHint: Math.min(Math.max(allFrameworks.implicitWidth, sheetsOnly.implicitWidth), 160) + 24
    property real rowWidth: 0
    // Above the heading and below the last choice, when the column is taller than the view.
    readonly property real margin: 12
    readonly property bool compact: rowWidth > 0 && width < rowWidth + 32

    color: canvas
    border.color: canvas

    readonly property var frameworks: [
        { name: "Unity", id: "unity-texture2d", icon: "qrc:/framework_icons/unity-texture2d.svg" },
        { name: "Cocos", id: "cocos2d-x", icon: "qrc:/framework_icons/cocos2d-x.svg" },
        { name: "Phaser", id: "phaser", icon: "qrc:/framework_icons/phaser-json-array.svg" },
        { name: "PixiJS", id: "pixijs4", icon: "qrc:/framework_icons/pixijs.svg" },
        { name: "Godot", id: "godot-spritesheet", icon: "qrc:/framework_icons/godot.svg" }
    ]

    // On a short screen the choices scroll, by wheel, by dragging and by the keys, instead of
    // being cut at the top and the bottom.
    Flickable {
        id: scroller
        objectName: "startScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.height + 2 * root.margin)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        focus: true
        readonly property real lastY: Math.max(0, contentHeight - height)
        function scrollTo(y) { contentY = Math.max(0, Math.min(y, lastY)) }
        Keys.onPressed: (event) => {
            const step = 40
            const page = Math.max(step, height - step)
            if (event.key === Qt.Key_Down) scrollTo(contentY + step)
            else if (event.key === Qt.Key_Up) scrollTo(contentY - step)
            else if (event.key === Qt.Key_PageDown || event.key === Qt.Key_Space) scrollTo(contentY + page)
            else if (event.key === Qt.Key_PageUp) scrollTo(contentY - page)
            else if (event.key === Qt.Key_End) scrollTo(lastY)
            else if (event.key === Qt.Key_Home) scrollTo(0)
            else return
            event.accepted = true
        }
        // A notch of the wheel moves the choices at once, as a scrolled page does, rather than
        // starting a slow flick.
        WheelHandler {
            target: null
            onWheel: (event) => {
                const dy = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 48
                scroller.scrollTo(scroller.contentY - dy)
            }
        }

        Column {
            id: column
            x: (scroller.width - width) / 2
            y: (scroller.contentHeight - height) / 2
            width: Math.min(implicitWidth, root.width - 16)
            spacing: root.compact ? 24 : 48

            Text {
                id: heading
                objectName: "startHeading"
                // Narrower than its lines at the smallest size, it wraps them rather than cut them.
                readonly property bool wraps: smallestHeading.implicitWidth > root.width - 16
                width: Math.min(implicitWidth, root.width - 16)
                anchors.horizontalCenter: parent.horizontalCenter
                leftPadding: 12
                rightPadding: 12
                text: qsTr("Are you using a game engine\nor web framework?")
                color: "white"
                font.pointSize: wraps ? minimumPointSize : 24
                minimumPointSize: 12
                fontSizeMode: wraps ? Text.FixedSize : Text.HorizontalFit
                wrapMode: wraps ? Text.WordWrap : Text.NoWrap
                horizontalAlignment: Text.AlignHCenter

                Text {
                    id: smallestHeading
                    visible: false
                    leftPadding: heading.leftPadding
                    rightPadding: heading.rightPadding
                    text: heading.text
                    font.pointSize: heading.minimumPointSize
                }
            }

            Grid {
                id: frameworkSelector
                objectName: "frameworkSelector"
                signal frameworkSelected(string name)
                anchors.horizontalCenter: parent.horizontalCenter
                columns: root.compact ? 1 : 5
                rowSpacing: root.compact ? 0 : 5
                columnSpacing: 5
                property real widest: 0
                // Taken a turn later: set while "compact" itself is being updated, the width would
                // feed straight back into it.
                onImplicitWidthChanged: Qt.callLater(takeRowWidth)
                function takeRowWidth() {
                    if (!root.compact)
                        root.rowWidth = implicitWidth
                }
                onFrameworkSelected: (name) => console.log(name)

                Repeater {
                    id: tiles
                    model: root.frameworks
                    FrameworkButton {
                        frameworkId: modelData.id
                        displayName: modelData.name
                        icon: modelData.icon
                        compact: root.compact
                        forcedWidth: frameworkSelector.widest
                        onContentWidthChanged: frameworkSelector.widest = Math.max(frameworkSelector.widest, contentWidth + 8)
                        onClicked: frameworkSelector.frameworkSelected(frameworkId)
                    }
                }
            }

            Column {
                id: lowerButtons
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: root.compact ? 5 : 10

                BasicButton {
                    id: allFrameworks
                    objectName: "notInListButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, root.width - 40)
                    //: %1 is the number of frameworks
                    text: qsTr("Show all frameworks (%1)").arg(frameworkCount)
                    fontSize: 16
                    compact: root.compact
                    textColor: darkScheme ? "#e6e6e6" : "#ffffff"
                    borderColor: darkScheme ? "#9a9a9a" : "#ffffff"
                }
                BasicButton {
                    id: sheetsOnly
                    objectName: "spriteSheetOnlyButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, root.width - 40)
                    text: qsTr("No, I just want to create sprite sheets")
                    fontSize: 15
                    compact: root.compact
                    textColor: darkScheme ? "#b0b0b0" : "#e8e8e8"
                    borderColor: "transparent"
                }
            }
        }
    }

    // Tells that there is more above or below.
    Rectangle {
        objectName: "startScrollIndicator"
        visible: scroller.contentHeight > scroller.height + 1
        anchors.right: parent.right
        anchors.rightMargin: 2
        width: 4
        radius: 2
        color: "#80ffffff"
        y: scroller.visibleArea.yPosition * scroller.height
        height: scroller.visibleArea.heightRatio * scroller.height
    }
}
