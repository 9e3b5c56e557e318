#pragma once

#include "models/WizardSettings.h"
#include "setup/WindowZoom.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;

// The window zoom after the wizard's wall was applied: which window shows only a part of its
// source, and which part. It edits the stored record in place; each OK stores and has the
// windows built again at once, and the dialog stays open until it is cancelled or closed.
class CNavigationWindowZoomDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 316;
    // Per window: group box, zoom box, left, top, width and height edits.
    struct Controls
    {
        int group;
        int zoom;
        std::array<int, 4> edits;
        std::array<int, 4> labels;
    };
    static constexpr std::array<Controls, 3> kWindows = {{
        {1165, 1059, {1068, 1069, 1070, 1083}, {1154, 1155, 1156, 1157}},
        {1166, 1091, {1080, 1072, 1153, 1074}, {1158, 1159, 1160, 1152}},
        {1167, 1094, {1081, 1073, 1082, 1075}, {1161, 1162, 1163, 1164}},
    }};

    // `record` must outlive the dialog; `applyZoom` builds the windows from it.
    CNavigationWindowZoomDlg(int language, WizardSettings& record, WindowZoom::PictureOf picture,
                             std::function<void()> applyZoom, QWidget* parent = nullptr);

public slots:
    // OK: stores and applies, and stays open.
    void accept() override;

private:
    void OnZoomBox(int window);
    WindowZoom::Zoom Entry(int window) const;

    WizardSettings& m_record;
    WindowZoom::PictureOf m_picture;
    std::function<void()> m_applyZoom;
    LanguageText m_language;
    std::array<QCheckBox*, 3> m_boxes = {};
    std::array<std::array<QLineEdit*, 4>, 3> m_edits = {};
};
