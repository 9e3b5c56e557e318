#pragma once

#include "screens/rules/ShapeSplice.h"
#include "shell/dialogs/IdDialog.h"

#include <QStringList>

#include <array>
#include <optional>

class QComboBox;
class QLineEdit;
class QToolButton;

// The shaped splice dialog (resource 288): the shape (only the first is offered), the three
// screens' pitch and size, the source and the part of it to show, checked against the chosen input
// resolution. OK does nothing while the source window reaches outside the resolution; a screen
// without pitch or size closes the dialog as cancelled. Sends nothing: the opener reads Values()
// after OK.
class CShapeSplice3ScreenDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 288;
    static constexpr int IDC_SHAPE_1 = 1063;
    static constexpr int IDC_SHAPE_2 = 1064;
    static constexpr int IDC_SHAPE_3 = 1065;
    static constexpr int IDC_SHAPE_4 = 1085;
    static constexpr int IDC_LIST = 1071;
    static constexpr int IDC_RESOLUTION = 1073;
    static constexpr int IDC_SOURCE = 1096;
    // Pitch, horizontal and vertical size of screens 1, 2 and 3.
    static constexpr std::array<int, 3> IDC_PITCH = {1068, 1083, 1078};
    static constexpr std::array<int, 3> IDC_WIDTH = {1069, 1080, 1079};
    static constexpr std::array<int, 3> IDC_HEIGHT = {1070, 1072, 1081};
    static constexpr int IDC_SOURCE_X = 1074;
    static constexpr int IDC_SOURCE_Y = 1075;
    static constexpr int IDC_SOURCE_W = 1076;
    static constexpr int IDC_SOURCE_H = 1084;

    CShapeSplice3ScreenDlg(int language, const QStringList& sources, QWidget* parent = nullptr);

    // The values OK accepted.
    const ShapeSplice::Values& Values() const { return m_values; }

    // Runs the dialog modally; the values on OK, none when it closed as cancelled.
    static std::optional<ShapeSplice::Values> Run(int language, const QStringList& sources,
                                                  QWidget* parent);

    void accept() override;

private:
    ShapeSplice::Values Read() const;
    void ChooseShape(int shape);
    void OnResolutionChanged(int index);

    ShapeSplice::Values m_values;
    std::array<QToolButton*, 4> m_shapes = {};
    std::array<QLineEdit*, 3> m_pitch = {};
    std::array<QLineEdit*, 3> m_width = {};
    std::array<QLineEdit*, 3> m_height = {};
    std::array<QLineEdit*, 4> m_sourceWindow = {};
    QComboBox* m_list = nullptr;
    QComboBox* m_resolution = nullptr;
    QComboBox* m_source = nullptr;
};
