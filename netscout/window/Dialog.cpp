/*
 * Runs the main window: it shows the device table through a sorting proxy and turns button presses
 * into calls on the discovery service or the two modify dialogs. The service and both dialogs work
 * on the same model, and the window reads the selected Uuids from it. Once an edit is confirmed,
 * the Uuids go to the service's doUpdate(). Setup has a fixed order: widgets, modifier dialog,
 * settings, model and service, language, socket, and last the signal connections. Indexes from the
 * view belong to the proxy and must be mapped before they address a model row.
 */
#include "window/Dialog.h"

#include "discovery/BindAddresses.h"
#include "discovery/CountsText.h"
#include "discovery/DiscoveryService.h"
#include "settings/DeviceDefaults.h"
#include "settings/Languages.h"
#include "table/AutoTestLog.h"
#include "table/DataModel.h"
#include "window/BatchModifier.h"
#include "window/ModifierDialog.h"
#include "window/WidgetHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelection>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTranslator>
#include <QVBoxLayout>

#include <iterator>

Q_LOGGING_CATEGORY(lcWindow, "netscout.window")

namespace {

// The key in the settings file; renaming it would lose the language kept from earlier runs.
const QString kLanguageKey = QStringLiteral("language");

// One width in pixels per model column, 800 in total, which leaves room for the side frame in the
// 955 pixel window.
constexpr int kColumnWidths[] = {48, 48, 96, 48, 96, 96, 96, 56, 72, 72, 72};

QFrame* MakeFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// Layout is the box layout class to create, horizontal or vertical. Passing the frame to its
// constructor installs it there, and the zero margins leave the window grid's own margin as the
// only outer one.
template <typename Layout>
Layout* FrameLayout(QFrame* frame, const char* name)
{
    auto* layout = new Layout(frame);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

} // namespace

Dialog::Dialog(DialogOptions options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options))
{
    buildWidgets();
    applyTexts();

    // Created before setLanguage() runs, because that calls applyTexts() on this dialog too.
    m_modifier =
        new ModifierDialog(DeviceDefaults::read(DeviceDefaults::path(m_options.dataFolder)),
                           m_options.showMessage, this);
    connect(m_modifier, &ModifierDialog::updateButtonPressed, this, &Dialog::updateInfo);
    m_modifier->hide();

    m_settings = SettingsFile::read(SettingsFile::path(m_options.dataFolder));
    createModel();
    // On a first run the key is missing and the value is empty, which makes setLanguage() fall
    // back to the system locale.
    setLanguage(m_settings.value(kLanguageKey));
    fillBindAddressList();
    // Adding items to an empty combo box selects the first one, so the socket starts on the first
    // listed address.
    bindSocket(m_cbbAddressList->currentText());

    // Connected only after the lists are filled; otherwise filling the address list would already
    // bind the socket, and the call above would bind it a second time.
    connect(m_cbbAddressList, &QComboBox::currentTextChanged, this, &Dialog::doChangeBindAddress);
    connect(m_cbbLanguageList, &QComboBox::currentIndexChanged, this, &Dialog::doChangeLanguage);
    connect(m_btnModify, &QPushButton::clicked, this, &Dialog::doModifySelectedItems);
    connect(m_treeView, &QTableView::doubleClicked, this, &Dialog::doModifySingle);
    connect(m_btnSearch, &QPushButton::clicked, this, &Dialog::doSearch);
    connect(m_btnClear, &QPushButton::clicked, this, &Dialog::doClear);
    connect(m_btnQuit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnBatchModify, &QPushButton::clicked, this, &Dialog::on_btnBatchModify_clicked);
    // The lambda passes a fixed 1 because clicked() carries a checked flag, which is false for a
    // plain button. Connected directly, it would arrive as state 0 and clear the selection.
    connect(m_btnSelectAll, &QPushButton::clicked, this, [this] { selectAll(1); });
    connect(m_btnInvertSelect, &QPushButton::clicked, this, &Dialog::invertSelection);
    connect(m_service, &DiscoveryService::countsChanged, this, &Dialog::showCounts);
}

Dialog::~Dialog()
{
    SettingsFile::write(SettingsFile::path(m_options.dataFolder), m_settings);
}

QStringList Dialog::importAutoTestLog(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return AutoTestLog::import(file, *m_model);
}

void Dialog::showEvent(QShowEvent* event)
{
    // Qt also delivers show events when the window system restores a minimized window, so that
    // starts a search as well.
    QWidget::showEvent(event);
    doSearch();
}

void Dialog::buildWidgets()
{
    setObjectName(QStringLiteral("Dialog"));
    resize(955, 562);
    setLocale(QLocale::c());
    setWindowIcon(QIcon(QStringLiteral(":/server.svg")));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(6);

    m_topFrame = MakeFrame(this, "topFrame");
    m_topFrame->setMinimumHeight(32);
    auto* top = FrameLayout<QHBoxLayout>(m_topFrame, "topFrameLayout");
    top->addItem(new QSpacerItem(418, 17, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    m_bindAddressLabel = makeLabel(m_topFrame, "bindAddressLabel");
    m_cbbAddressList = new QComboBox(m_topFrame);
    m_cbbAddressList->setObjectName(QStringLiteral("cbbAddressList"));
    m_cbbAddressList->setMinimumWidth(100);
    m_label = makeLabel(m_topFrame, "label", true);
    m_cbbLanguageList = new QComboBox(m_topFrame);
    m_cbbLanguageList->setObjectName(QStringLiteral("cbbLanguageList"));
    m_cbbLanguageList->setMinimumWidth(100);
    // The list type is spelled out because labels and combo boxes have different pointer types,
    // from which no common one can be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_bindAddressLabel, m_cbbAddressList,
                                                           m_label, m_cbbLanguageList}) {
        top->addWidget(widget);
    }
    // The frames sit in grid rows 0, 5 and 14; the rows between hold nothing and take no space.
    grid->addWidget(m_topFrame, 0, 0, 1, 4);

    m_centerFrame = MakeFrame(this, "centerFrame");
    auto* center = FrameLayout<QHBoxLayout>(m_centerFrame, "centerFrameLayout");
    m_treeView = new QTableView(m_centerFrame);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setAutoFillBackground(true);
    m_treeView->setStyleSheet(QStringLiteral(
        "gridline-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 0, "
        "255), stop:1 rgba(255, 255, 255, 255));\nborder-color: qlineargradient(spread:pad, x1:0, "
        "y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), stop:1 rgba(255, 255, 255, 255));\n"));
    m_treeView->setAlternatingRowColors(false);
    m_treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Single cells can be selected, so one row may appear several times in the selection.
    // selectedUuids() and invertSelection() work from cells back to rows for this reason.
    m_treeView->setSelectionBehavior(QAbstractItemView::SelectItems);
    center->addWidget(m_treeView);
    m_sideFrame = MakeFrame(m_centerFrame, "sideFrame");
    auto* side = FrameLayout<QVBoxLayout>(m_sideFrame, "sideFrameLayout");
    m_genericOperationsLabel = makeLabel(m_sideFrame, "genericOperationsLabel");
    QFont bold = m_genericOperationsLabel->font();
    bold.setBold(true);
    m_genericOperationsLabel->setFont(bold);
    m_genericOperationsLabel->setAlignment(Qt::AlignCenter);
    m_certLable = makeLabel(m_sideFrame, "certLable");
    m_batchLabel = makeLabel(m_sideFrame, "batchLabel");
    for (QLabel* label : {m_genericOperationsLabel, m_certLable, m_batchLabel}) {
        side->addWidget(label);
    }
    center->addWidget(m_sideFrame);
    grid->addWidget(m_centerFrame, 5, 0, 1, 4);

    m_bottomFrame = MakeFrame(this, "bottomFrame");
    auto* bottom = FrameLayout<QHBoxLayout>(m_bottomFrame, "bottomFrameLayout");
    m_btnSearch = makeButton(m_bottomFrame, "btnSearch");
    m_btnClear = makeButton(m_bottomFrame, "btnClear");
    m_btnModify = makeButton(m_bottomFrame, "btnModify");
    m_btnQuit = makeButton(m_bottomFrame, "btnQuit");
    m_btnBatchModify = makeButton(m_bottomFrame, "btnBatchModify");
    m_btnSelectAll = makeButton(m_bottomFrame, "btnSelectAll");
    m_btnInvertSelect = makeButton(m_bottomFrame, "btnInvertSelect");
    for (QPushButton* button : {m_btnSearch, m_btnClear, m_btnModify, m_btnQuit, m_btnBatchModify,
                                m_btnSelectAll, m_btnInvertSelect}) {
        bottom->addWidget(button);
    }
    m_btnSearch->setLocale(QLocale::c());
    m_btnClear->setLocale(QLocale::c());
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_label1 = makeLabel(m_bottomFrame, "label1");
    m_label1->setScaledContents(true);
    bottom->addWidget(m_label1);
    grid->addWidget(m_bottomFrame, 14, 0, 1, 4);
}

void Dialog::applyTexts()
{
    setWindowTitle(tr("netscout %1 - device discovery").arg(QLatin1String(NETSCOUT_VERSION)));
    m_bindAddressLabel->setText(tr("Bind Address:"));
    m_cbbAddressList->setToolTip(tr("Specifies the network address for communications"));
    m_label->setText(tr("Language:"));
    m_cbbLanguageList->setToolTip(tr("Select lauguage"));

    struct ButtonText
    {
        QPushButton* button;
        const char* text;
        const char* toolTip;
    };
    // QT_TR_NOOP only marks the literals for the translation tools; the lookup happens in the tr()
    // calls below, each time the language changes. The English text is the lookup key, so changing
    // it here also needs a change in the translation files.
    const ButtonText buttons[] = {
        {m_btnSearch, QT_TR_NOOP("&Search"), QT_TR_NOOP("Search all device on the local network")},
        {m_btnClear, QT_TR_NOOP("Clear"), QT_TR_NOOP("Clear the list")},
        {m_btnModify, QT_TR_NOOP("&Modify"), QT_TR_NOOP("Modify settings on selected devices")},
        {m_btnQuit, QT_TR_NOOP("&Quit"), QT_TR_NOOP("Exit the application")},
        {m_btnBatchModify, QT_TR_NOOP("Batch Modify"),
         QT_TR_NOOP("Do batch settings on selected devices")},
        {m_btnSelectAll, QT_TR_NOOP("Select All"), QT_TR_NOOP("Select all listed devices")},
        {m_btnInvertSelect, QT_TR_NOOP("Invert Sel"), QT_TR_NOOP("Invert the selection")},
    };
    for (const ButtonText& entry : buttons) {
        entry.button->setText(tr(entry.text));
        entry.button->setToolTip(tr(entry.toolTip));
    }
    for (QLabel* label : {m_genericOperationsLabel, m_certLable, m_batchLabel}) {
        label->setText(QString());
    }
}

void Dialog::createModel()
{
    m_model = new DataModel(this);
    // The service works on this same model by reference, so the model has to exist first.
    m_service = new DiscoveryService(*m_model, m_options.endpoint, this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_treeView->setModel(m_proxy);
    // Rows stay in the order the devices answered until a header is clicked.
    m_treeView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's current indicator, so the indicator has to be
    // cleared before this call.
    m_treeView->setSortingEnabled(true);
    m_treeView->setShowGrid(true);
    m_treeView->setGridStyle(Qt::DotLine);
    // Widths can be set only now: the header has no columns until the view has its model.
    setColumnWidths();
    showCounts(m_model->countStates());
}

void Dialog::setColumnWidths()
{
    for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column) {
        m_treeView->setColumnWidth(column, kColumnWidths[column]);
    }
}

void Dialog::setLanguage(const QString& code)
{
    // An explicit code wins over the system locale, and supportedCode() turns either into a
    // language the tool offers.
    const QString language =
        Languages::supportedCode(code.isEmpty() ? m_options.systemLocale : code);
    auto* translator = new QTranslator(this);
    // The old translator goes first, so that texts without an entry in the new language do not
    // show up in the previous one.
    if (m_translator != nullptr) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    if (translator->load(Languages::translationFile(m_options.translationsFolder, language))) {
        QCoreApplication::installTranslator(translator);
        m_translator = translator;
    } else {
        // Without its file a language shows the English source texts.
        delete translator;
    }
    // Texts already set on widgets do not follow a new translator, so each of them is set again
    // from here on.
    applyTexts();
    m_modifier->applyTexts();
    // The view takes its header texts from the model and asks for them again only when told that
    // they changed.
    emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    showCounts(m_model->countStates());
    setColumnWidths();
    fillLanguageList(Languages::entryOf(language));
    // The resolved code is stored, not the one passed in, so a language first taken from the
    // system locale stays fixed in later runs.
    m_settings.insert(kLanguageKey, language);
}

void Dialog::fillLanguageList(int index)
{
    // Without the blocker, clearing and refilling the list would fire currentIndexChanged, and
    // doChangeLanguage() would call setLanguage() again from inside itself.
    const QSignalBlocker blocker(m_cbbLanguageList);
    m_cbbLanguageList->clear();
    for (const Languages::Entry& entry : Languages::kEntries) {
        // The entry names are translated as well, which is why the list is rebuilt at every
        // language change.
        m_cbbLanguageList->addItem(QCoreApplication::translate("Dialog", entry.name));
    }
    m_cbbLanguageList->setCurrentIndex(index);
}

void Dialog::fillBindAddressList()
{
    m_cbbAddressList->clear();
    // The address source is an optional function; without one the list stays empty and the
    // constructor passes an empty address to bindSocket().
    if (m_options.hostAddresses) {
        m_cbbAddressList->addItems(bindAddressList(m_options.hostAddresses()));
    }
}

void Dialog::bindSocket(const QString& address)
{
    // One bind can give several warnings, and each gets its own message box; an empty list means
    // there is nothing to report.
    for (const QString& warning : m_service->bindSocket(address, m_options.endpoint.port)) {
        m_options.showMessage(this, QMessageBox::Warning, tr("Warning"), warning);
    }
}

void Dialog::doChangeBindAddress(const QString& address)
{
    bindSocket(address);
}

void Dialog::doChangeLanguage(int index)
{
    // A combo box reports index -1 when nothing is selected, which must not reach the table of
    // languages.
    if (index >= 0 && index < static_cast<int>(std::size(Languages::kEntries))) {
        setLanguage(QLatin1String(Languages::kEntries[index].code));
        // Kept at once too, so that a tool that is ended rather than closed keeps the choice.
        SettingsFile::write(SettingsFile::path(m_options.dataFolder), m_settings);
    }
}

void Dialog::doModifySelectedItems()
{
    qCDebug(lcWindow) << "doModifySelectedItems";
    const QStringList uuids = selectedUuids();
    if (!uuids.isEmpty()) {
        doModify(uuids);
    }
}

void Dialog::doModifySingle(const QModelIndex& index)
{
    // After sorting, the first row in the view may be the sixth in the model, hence the mapping.
    // An invalid index maps to row -1, for which recordAt() gives an empty record, and the double
    // click does nothing.
    const QString uuid =
        m_model->recordAt(m_proxy->mapToSource(index).row()).value(RecordKey::Uuid);
    if (!uuid.isEmpty()) {
        doModify({uuid});
    }
}

void Dialog::doModify(const QStringList& uuids)
{
    m_modifier->loadDevices(uuids, m_model);
    // show() returns at once; the update is sent later, when the dialog's updateButtonPressed
    // signal reaches updateInfo().
    m_modifier->show();
}

void Dialog::doSearch()
{
    m_service->doSearch();
}

void Dialog::doClear()
{
    m_model->removeRows(0, m_model->rowCount());
    // countsChanged comes from the service, which takes no part in clearing, so the counts are
    // refreshed here.
    showCounts(m_model->countStates());
}

void Dialog::updateInfo()
{
    // The list is read when the button is pressed, so the update covers what the dialog lists
    // then, not the current selection in the table.
    m_service->doUpdate(m_modifier->listedUuids());
}

void Dialog::on_btnBatchModify_clicked()
{
    const QStringList uuids = selectedUuids();
    if (uuids.isEmpty()) {
        return;
    }
    BatchModifier batch(m_options.showMessage, this);
    batch.load(uuids, m_model);
    // exec() blocks until the dialog closes. By then an accepted dialog has written the new
    // addresses into the records, and only then is there something to send.
    if (batch.exec() == QDialog::Accepted) {
        m_service->doUpdate(uuids);
    }
}

void Dialog::selectAll(int state)
{
    if (state <= 0) {
        m_treeView->clearSelection();
    } else {
        m_treeView->selectAll();
    }
}

void Dialog::invertSelection()
{
    // The selection is copied first, because selectAll() replaces it. Everything is then selected
    // and the remembered rows are taken out again.
    const QModelIndexList remembered = m_treeView->selectionModel()->selectedIndexes();
    m_treeView->selectAll();
    QItemSelection rows;
    const int lastColumn = m_proxy->columnCount() - 1;
    for (const QModelIndex& cell : remembered) {
        // One selected cell stands for its whole row: with five rows and one cell selected in row
        // 2, rows 0, 1, 3 and 4 end up selected. Several cells of a row add the same range again,
        // which changes nothing.
        rows.select(m_proxy->index(cell.row(), 0), m_proxy->index(cell.row(), lastColumn));
    }
    m_treeView->selectionModel()->select(rows, QItemSelectionModel::Deselect);
}

void Dialog::showCounts(const DeviceCounts& counts)
{
    m_label1->setText(countsText(counts));
}

QStringList Dialog::selectedUuids() const
{
    QStringList uuids;
    for (const QModelIndex& cell : m_treeView->selectionModel()->selectedIndexes()) {
        const QString uuid =
            m_model->recordAt(m_proxy->mapToSource(cell).row()).value(RecordKey::Uuid);
        // Three selected cells of device A and one of device B give A and B once each. A row
        // without a Uuid is left out, since the service and the dialogs address devices by it.
        if (!uuid.isEmpty() && !uuids.contains(uuid)) {
            uuids << uuid;
        }
    }
    return uuids;
}
