/*
 * Turns a Windows-style message box request into a modal QMessageBox and maps the clicked button
 * back to its numeric result. The type word is read in parts: the low four bits choose the
 * buttons, the next four the icon, and further flags the default button. The result codes and the
 * created buttons form two parallel lists, so an index found in one gives the answer in the other.
 */
#include "WidgetMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <vector>

namespace MessageBoxSeam {
namespace {

struct ButtonText
{
    int result;
    const char* english;
    const char* simplified;
    const char* traditional;
};

// The buttons speak the box's language, as the Windows box did by its language identifier.
constexpr std::array kButtonTexts{
    ButtonText{IDOK, "OK", "确定", "確定"},
    ButtonText{IDCANCEL, "Cancel", "取消", "取消"},
    ButtonText{IDABORT, "Abort", "中止", "中止"},
    ButtonText{IDRETRY, "Retry", "重试", "重試"},
    ButtonText{IDIGNORE, "Ignore", "忽略", "忽略"},
    ButtonText{IDYES, "Yes", "是", "是"},
    ButtonText{IDNO, "No", "否", "否"},
};

// A language other than the two Chinese ones gets the English caption; a result without a row gets
// an empty string.
QString ButtonCaption(int result, unsigned short langId)
{
    for (const ButtonText& text : kButtonTexts) {
        if (text.result == result) {
            if (langId == kLangSimplifiedChinese) {
                return QString::fromUtf8(text.simplified);
            }
            if (langId == kLangTraditionalChinese) {
                return QString::fromUtf8(text.traditional);
            }
            return QString::fromUtf8(text.english);
        }
    }
    return QString();
}

// The order matters: buttons are added in it, and the default-button flags count along it. A value
// without a case still yields one button, OK.
std::vector<int> ButtonsOf(unsigned type)
{
    switch (type & 0xF) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    // Compared as a whole value, not bit by bit: in the Windows numbering a warning (0x30)
    // contains the bits of both error (0x10) and question (0x20).
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QWidget* BoxParent(QObject* owner)
{
    // The owner need not be a widget itself, so the climb follows QObject parents. Visibility is
    // asked of the widget's window, which passes over everything inside a dialog that is not yet
    // shown.
    for (QObject* object = owner; object != nullptr; object = object->parent()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget != nullptr && widget->window()->isVisible()) {
            return widget;
        }
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        const Qt::WindowType type = window->windowType();
        // Menus, tool tips and other popups are top-level widgets too, and are passed over as
        // parents.
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog)) {
            return window;
        }
    }
    return nullptr;
}

int ShowWidgetMessageBox(const Request& request)
{
    // Qt widgets cannot be made without a QApplication, so a plain QCoreApplication, or none,
    // takes this way out.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return WriteToErrorStream(request);
    }
    QMessageBox box(IconOf(request.type), request.caption, request.text, QMessageBox::NoButton,
                    BoxParent(request.owner));
    const std::vector<int> buttons = ButtonsOf(request.type);
    std::vector<QPushButton*> pushButtons;
    for (int result : buttons) {
        // One role serves for all the buttons, because the answer comes from which button was
        // clicked, not from its role.
        pushButtons.push_back(
            box.addButton(ButtonCaption(result, request.langId), QMessageBox::AcceptRole));
    }
    const std::size_t defaultIndex = (request.type & MB_DEFBUTTON3)   ? 2
                                     : (request.type & MB_DEFBUTTON2) ? 1
                                                                      : 0;
    // MB_DEFBUTTON3 on a Yes/No box gives index 2 of 2 buttons; no default is set then and the
    // choice is left to Qt.
    if (defaultIndex < pushButtons.size()) {
        box.setDefaultButton(pushButtons[defaultIndex]);
    }
    const int dismiss = DismissResult(request.type);
    // With equal roles Qt cannot tell which of several buttons Escape stands for, so it is named
    // here.
    for (std::size_t i = 0; i < pushButtons.size(); ++i) {
        if (buttons[i] == dismiss) {
            box.setEscapeButton(pushButtons[i]);
        }
    }
    box.exec();
    for (std::size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i]) {
            return buttons[i];
        }
    }
    // Reached when the box ended without a click on one of its buttons.
    return DismissResult(request.type);
}

} // namespace MessageBoxSeam
