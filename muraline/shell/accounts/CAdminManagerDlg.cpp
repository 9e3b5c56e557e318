/*
 * Shows the account dialog and passes its input to AdminManager, which makes the decisions. The
 * constructor builds the controls, connects them, then loads the manager and shows its rows and
 * values. TakeValues carries the fields into the manager and ShowValues carries them back, both
 * finding the controls by number. Add, Edit and Delete end in Report, which puts an error in the
 * window title or refills the table.
 */
#include "shell/accounts/CAdminManagerDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The array's length is deduced, so a combo gets exactly as many entries as its text array has.
template <std::size_t N>
QStringList Items(const std::array<const char*, N>& texts)
{
    QStringList items;
    for (const char* text : texts) {
        items << Utf8(text);
    }
    return items;
}

} // namespace

CAdminManagerDlg::CAdminManagerDlg(UserConfig users, int languageNumber, int rightsLevel,
                                   QWidget* parent)
    : IdDialog(IDD, parent), m_manager(std::move(users), languageNumber, rightsLevel)
{
    const AdminManagerTexts& texts = m_manager.Texts();
    setWindowTitle(Utf8(texts.caption));

    auto* listGroup = MakeControl<QGroupBox>(IDC_LIST_GROUP, Utf8(texts.userListGroup));
    auto* list = MakeControl<QTableWidget>(IDC_LIST);
    // One column for each text of an AdminManager::Row: name, type and wall.
    list->setColumnCount(3);
    list->setHorizontalHeaderLabels(Items(texts.columns));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setMinimumSectionSize(70);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* listLayout = new QVBoxLayout(listGroup);
    listLayout->addWidget(list);

    auto* manageGroup = MakeControl<QGroupBox>(IDC_MANAGE_GROUP, Utf8(texts.userManagementGroup));
    auto* name = MakeControl<QLineEdit>(IDC_NAME);
    auto* password = MakeControl<QLineEdit>(IDC_PASSWORD);
    auto* repeat = MakeControl<QLineEdit>(IDC_REPEAT_PASSWORD);
    password->setEchoMode(QLineEdit::Password);
    repeat->setEchoMode(QLineEdit::Password);
    auto* type = MakeControl<QComboBox>(IDC_TYPE);
    type->addItems(Items(texts.typeItems));
    auto* wall = MakeControl<QComboBox>(IDC_WALL);
    wall->addItems(Items(texts.wallItems));
    auto* form = new QFormLayout;
    form->addRow(MakeControl<QLabel>(IDC_NAME_LABEL, Utf8(texts.userNameLabel)), name);
    form->addRow(MakeControl<QLabel>(IDC_PASSWORD_LABEL, Utf8(texts.passwordLabel)), password);
    form->addRow(MakeControl<QLabel>(IDC_REPEAT_LABEL, Utf8(texts.repeatPasswordLabel)), repeat);
    form->addRow(MakeControl<QLabel>(IDC_TYPE_LABEL, Utf8(texts.typeLabel)), type);
    form->addRow(QString(), wall);
    auto* actions = new QHBoxLayout;
    auto* add = MakeControl<QPushButton>(IDC_ADD, Utf8(texts.add));
    auto* edit = MakeControl<QPushButton>(IDC_EDIT, Utf8(texts.edit));
    auto* remove = MakeControl<QPushButton>(IDC_DELETE, Utf8(texts.remove));
    for (QPushButton* action : {add, edit, remove}) {
        // The rights are fixed when the dialog is built, so the buttons keep this state; the
        // manager checks them again in each action.
        action->setEnabled(m_manager.MayManage());
        actions->addWidget(action);
    }
    auto* manageLayout = new QVBoxLayout(manageGroup);
    manageLayout->addLayout(form);
    manageLayout->addLayout(actions);

    auto* ok = MakeControl<QPushButton>(IDOK, Utf8(texts.ok));
    auto* cancel = MakeControl<QPushButton>(IDCANCEL, Utf8(texts.cancel));
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(ok);
    closeRow->addWidget(cancel);

    auto* groups = new QHBoxLayout;
    groups->addWidget(listGroup, 1);
    groups->addWidget(manageGroup, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(closeRow);

    // The signal also carries the column, which the handler leaves out because a click anywhere in
    // the row selects the account.
    connect(list, &QTableWidget::cellClicked, this, [this](int row) {
        m_manager.SelectRow(row);
        ShowValues();
    });
    // `activated` comes only from the user's own choice, so the setCurrentIndex calls in
    // ShowValues do not set this handler off again. The round trip through the manager resets and
    // disables the wall combo when the type is not advanced user.
    connect(type, &QComboBox::activated, this, [this] {
        TakeValues();
        ShowValues();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        TakeValues();
        Report(m_manager.Add());
    });
    connect(edit, &QPushButton::clicked, this, [this] {
        TakeValues();
        Report(m_manager.Edit());
    });
    // No TakeValues here, so the manager's held name counts and not the field's text: after a
    // click on row "anna", typing "ben" and pressing Delete still removes "anna".
    connect(remove, &QPushButton::clicked, this, [this] { Report(m_manager.Delete()); });
    // Both buttons merely close the dialog with a different result. Add, Edit and Delete have
    // written their changes by then, so Cancel does not undo them.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The rows must be loaded before they can be shown. No row has been clicked yet, so the values
    // shown are the manager's initial ones.
    m_manager.Load();
    ShowRows();
    ShowValues();
}

void CAdminManagerDlg::TakeValues()
{
    m_manager.name = Control<QLineEdit>(IDC_NAME)->text();
    m_manager.password = Control<QLineEdit>(IDC_PASSWORD)->text();
    m_manager.repeatPassword = Control<QLineEdit>(IDC_REPEAT_PASSWORD)->text();
    // The wall has to be taken before the type: SetType resets it to 0 for any type but advanced
    // user, and the other order would bring the combo's old wall back.
    m_manager.wallIndex = Control<QComboBox>(IDC_WALL)->currentIndex();
    m_manager.SetType(Control<QComboBox>(IDC_TYPE)->currentIndex());
}

// The password fields are left alone, so what was typed there survives a row click or a change of
// type.
void CAdminManagerDlg::ShowValues()
{
    Control<QLineEdit>(IDC_NAME)->setText(m_manager.name);
    Control<QComboBox>(IDC_TYPE)->setCurrentIndex(m_manager.typeIndex);
    auto* wall = Control<QComboBox>(IDC_WALL);
    wall->setCurrentIndex(m_manager.wallIndex);
    wall->setEnabled(m_manager.WallChoiceEnabled());
}

void CAdminManagerDlg::ShowRows()
{
    auto* list = Control<QTableWidget>(IDC_LIST);
    const std::vector<AdminManager::Row>& rows = m_manager.Rows();
    // Shrinking the count drops surplus rows along with their items. setItem below gives each new
    // item to the table, which deletes the one it replaces.
    list->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* nameItem = new QTableWidgetItem(rows[i].name);
        nameItem->setTextAlignment(Qt::AlignCenter);
        list->setItem(row, 0, nameItem);
        list->setItem(row, 1, new QTableWidgetItem(rows[i].typeText));
        list->setItem(row, 2, new QTableWidgetItem(rows[i].wallText));
    }
}

void CAdminManagerDlg::Report(const QString& error)
{
    // An error stays in the title until an action succeeds, which restores the caption.
    if (!error.isEmpty()) {
        setWindowTitle(error);
        return;
    }
    setWindowTitle(Utf8(m_manager.Texts().caption));
    ShowRows();
}
