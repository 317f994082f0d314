import QtQuick
import QtQuick.Layouts
import Tovrik.Avatar
import Tovrik.Ui

PageView {
    id: root

    required property ImageCropper page
    readonly property real zoomStep: 0.5

    objectName: "ImageCropper"
    title: Texts.get("avatar_crop_title")
    onBack: page.Close()
    Component.onCompleted: area.forceActiveFocus()

    CropArea {
        id: area
        objectName: "CropArea"
        cropper: root.page
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    ColumnLayout {
        spacing: Theme.margin
        Layout.fillHeight: false
        Layout.margins: Theme.margin

        Label {
            text: Texts.get("avatar_crop_text")
            centered: true
            color: Theme.quiet
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.margin

            IconButton {
                objectName: "ZoomOut"
                glyph: Icons.zoomOut
                text: Texts.get("avatar_crop_zoom_out")
                onClicked: root.page.ZoomTo(root.page.Zoom - root.zoomStep)
            }
            Meter {
                value: root.page.Zoom / root.page.MaxZoom
                fill: Theme.sky
            }
            IconButton {
                objectName: "ZoomIn"
                glyph: Icons.zoomIn
                text: Texts.get("avatar_crop_zoom_in")
                onClicked: root.page.ZoomTo(root.page.Zoom + root.zoomStep)
            }
        }
        PrimaryButton {
            objectName: "Crop"
            text: Texts.get("base_btn_save")
            onClicked: root.page.Crop_OnClick()
        }
    }
}
