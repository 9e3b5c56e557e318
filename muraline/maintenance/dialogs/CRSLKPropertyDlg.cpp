/*
 * Joins two flows in one window: cameras found on the network, and the cells of one monitor card.
 * Probe delivers devices to OnDeviceFound, which fills the camera tree and m_cameras; a double
 * click then runs a chain of callbacks that logs in, lists streams, reads resolutions and logs
 * out, with m_cameraBusy held throughout. LoadCard fills m_card, from which RebuildLayoutGrid
 * draws the grid. The flows meet in DropStreamAt, which finds the dropped text's camera and stores
 * the stream with that camera's login. Changes go to m_card first, and the grid follows only if
 * they succeed.
 */
#include "maintenance/dialogs/CRSLKPropertyDlg.h"

#include "MessageBoxSeam.h"
#include "ZR_Player.h"
#include "maintenance/LayoutGrid.h"
#include "maintenance/dialogs/CameraIcons.h"
#include "maintenance/onvif/OnvifClient.h"

#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

// One row per layout button. The same table creates the buttons, gives each click its layout type
// and drives their enabling, so a new layout needs a row here and its id in the constructor's list
// of texts.
struct LayoutButton
{
    int id;
    int layoutType;
    const char* caption;
};

constexpr std::array<LayoutButton, 6> kLayoutButtons = {{
    {1063, 1, "1"},
    {1064, 2, "-2"},
    {1065, 3, "|2"},
    {1085, 4, "4"},
    {1086, 9, "9"},
    {1116, 16, "16"},
}};

constexpr int kCameraLabel = 1154;
constexpr int kCardLabel = 1155;
constexpr int kLayoutLabel = 1156;
// "Delete Rstp Stream" among the menu captions.
constexpr int kDeleteStreamCaption = 378;

const QColor kCellBackground(255, 255, 224);

// The camera tree: only a stream address (a child item) is dragged, as its text.
class CameraTree : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    // The view starts no drag when this returns null, so a camera's own root item cannot be
    // dragged. The text is the whole payload: DropStreamAt finds the camera again from it.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        if (items.size() != 1 || items.front()->parent() == nullptr) {
            return nullptr;
        }
        auto* text = new QMimeData;
        text->setText(items.front()->text(0));
        return text;
    }
};

// The [MessageText] key that tells why a camera gave no stream address, or none when the operator
// is to be asked for another login: a refusal, or a camera that did not answer, may be the login's
// fault the first time; a reply refused for what it was is the camera's (insert: the camera's
// address, then the longest reply taken).
QString CameraFailureKey(OnvifClient::Failure failure, bool retried)
{
    // An empty result means "ask for another login". NoAnswer, for example, gives an empty key at
    // first and CameraNoAnswerText once retried is true. With retried set, every path gives a key,
    // which is what limits AskStreams to one further login.
    switch (failure) {
    case OnvifClient::Failure::TooLarge:
        return QStringLiteral("CameraReplyTooLargeText");
    case OnvifClient::Failure::Unreadable:
        return QStringLiteral("CameraReplyUnreadableText");
    case OnvifClient::Failure::NoCameraStream:
        return QStringLiteral("CameraStreamRefusedText");
    case OnvifClient::Failure::NoAnswer:
        return retried ? QStringLiteral("CameraNoAnswerText") : QString();
    case OnvifClient::Failure::None:
    case OnvifClient::Failure::Refused:
        break;
    }
    return retried ? QStringLiteral("RSLKDLoginInfoErrorText") : QString();
}

// A camera or one of its stream addresses, both with the camera picture.
QTreeWidgetItem* NewItem(const QString& text)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setIcon(0, CameraIcons::Camera());
    return item;
}

} // namespace

// The three sides are built first because the later steps look up their controls and use m_grid.
// m_texts is declared before m_card in the class, so it is already constructed when m_card's
// constructor receives it; keep that order.
CRSLKPropertyDlg::CRSLKPropertyDlg(int language, const QString& address, Rslk& card, Seams seams,
                                   QWidget* parent, int cameraTimeoutMs)
    : IdDialog(IDD, parent), m_seams(std::move(seams)), m_card(card, m_texts),
      m_cardAddress(address), m_client(new OnvifClient(cameraTimeoutMs, this))
{
    // The player library lives as long as the dialog, which is its only user in the program.
    libZR_Player_Init();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakeCameraSide());
    layout->addWidget(MakeCardSide());
    layout->addWidget(MakeLayoutSide(), 1);

    m_texts.SetLanguage(language, this);
    m_texts.FillMenuCaptions(language);
    ApplyLanguageTexts(m_texts, {kCameraLabel, kCardLabel, kLayoutLabel, 1063, 1064, 1065, 1085,
                                 1086, 1116, IDC_ADD, IDC_DELETE, IDC_REBOOT, IDC_UPGRADE,
                                 IDC_SEARCH, IDC_CLEAR, IDC_ADVANCE, IDC_NO_CARDS});
    resize(900, 480);
    // Without a way to any card, asking for the opener's card would only fail at every opening.
    Control<QLabel>(IDC_NO_CARDS)->setVisible(!card.CanReachCards());
    if (!m_cardAddress.isEmpty() && card.CanReachCards()) {
        LoadCard(m_cardAddress);
    }
    // Needed even after LoadCard, which updates the commands only when the load succeeds.
    UpdateCardCommands();
    Probe();
}

// Pairs with the library start in the constructor.
CRSLKPropertyDlg::~CRSLKPropertyDlg()
{
    libZR_Player_Fini();
}

QWidget* CRSLKPropertyDlg::MakeCameraSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->addWidget(MakeControl<QLabel>(kCameraLabel, QStringLiteral("onvif devices")));
    auto* bind = MakeControl<QComboBox>(IDC_BIND_ADDRESS);
    bind->addItems(m_seams.localAddresses);
    column->addWidget(bind);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeControl<QPushButton>(IDC_SEARCH, QStringLiteral("search")));
    buttons->addWidget(MakeControl<QPushButton>(IDC_CLEAR, QStringLiteral("clear")));
    column->addLayout(buttons);
    m_cameraTree = MakeControl<CameraTree>(IDC_CAMERA_TREE);
    m_cameraTree->setHeaderHidden(true);
    m_cameraTree->setIconSize(QSize(CameraIcons::kSize, CameraIcons::kSize));
    // Stream addresses are long: the tree scrolls sideways rather than cutting them.
    m_cameraTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_cameraTree->header()->setStretchLastSection(false);
    m_cameraTree->setDragEnabled(true);
    m_cameraTree->setDragDropMode(QAbstractItemView::DragOnly);
    column->addWidget(m_cameraTree);

    // Connected after the addresses were added, because the first item put into an empty combo box
    // changes its index and would start a discovery while the dialog is still being built. The
    // constructor starts the first one itself.
    connect(bind, &QComboBox::currentIndexChanged, this, [this] { Probe(); });
    connect(Control<QPushButton>(IDC_SEARCH), &QPushButton::clicked, this, [this] { Probe(); });
    // Only the tree is emptied; m_cameras keeps its records. A login still running then finds no
    // item for its host in AddStreams and lists nothing.
    connect(Control<QPushButton>(IDC_CLEAR), &QPushButton::clicked, m_cameraTree,
            &QTreeWidget::clear);
    connect(m_cameraTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnCameraDblClk(item); });
    return side;
}

QWidget* CRSLKPropertyDlg::MakeCardSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->addWidget(MakeControl<QLabel>(kCardLabel, QStringLiteral("cards list")));
    m_cardTree = MakeControl<QTreeWidget>(IDC_CARD_TREE);
    m_cardTree->setHeaderHidden(true);
    column->addWidget(m_cardTree);
    auto* noCards = MakeControl<QLabel>(
        IDC_NO_CARDS, QStringLiteral("Monitor cards cannot be controlled from this build."));
    noCards->setWordWrap(true);
    column->addWidget(noCards);
    auto* buttons = new QGridLayout;
    const std::array<std::pair<int, const char*>, 4> cardButtons = {
        {{IDC_ADD, "add"}, {IDC_DELETE, "del"}, {IDC_REBOOT, "reboot"}, {IDC_UPGRADE, "upgrade"}}};
    for (std::size_t k = 0; k < cardButtons.size(); ++k) {
        buttons->addWidget(
            MakeControl<QPushButton>(cardButtons[k].first, QLatin1String(cardButtons[k].second)),
            int(k / 2), int(k % 2));
    }
    column->addLayout(buttons);

    // A click on the listed card reads it again, which also redraws the grid from what the card
    // now holds.
    connect(m_cardTree, &QTreeWidget::itemClicked, this, [this] {
        if (!m_cardAddress.isEmpty()) {
            LoadCard(m_cardAddress);
        }
    });
    connect(Control<QPushButton>(IDC_ADD), &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(Control<QPushButton>(IDC_DELETE), &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(Control<QPushButton>(IDC_REBOOT), &QPushButton::clicked, this, [this] {
        if (m_cardTree->topLevelItemCount() > 0) {
            m_card.Reboot();
        }
    });
    connect(Control<QPushButton>(IDC_UPGRADE), &QPushButton::clicked, this, [this] {
        // The file chooser is handed over as a function, not called here, so Upload decides
        // whether and when to ask. Without a chooser it gives an empty name, the same as Cancel.
        m_card.Upload(m_cardAddress, [this] {
            return m_seams.chooseFirmware ? m_seams.chooseFirmware() : QString();
        });
    });
    return side;
}

QWidget* CRSLKPropertyDlg::MakeLayoutSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    auto* row = new QHBoxLayout;
    row->addWidget(MakeControl<QLabel>(kLayoutLabel, QStringLiteral("Layout videos")));
    for (const LayoutButton& button : kLayoutButtons) {
        auto* push = MakeControl<QPushButton>(button.id, QLatin1String(button.caption));
        // The type is copied into the handler, since the loop variable is gone by the time of a
        // click.
        connect(push, &QPushButton::clicked, this,
                [this, type = button.layoutType] { OnLayoutButton(type); });
        row->addWidget(push);
    }
    column->addLayout(row);

    m_grid = MakeControl<QTableWidget>(IDC_GRID);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setWordWrap(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The size -1 leaves the point size at its default; the pixel size is then set on the font the
    // widget took over.
    m_grid->setFont(QFont(QStringLiteral("微软雅黑"), -1));
    QFont font = m_grid->font();
    font.setPixelSize(12);
    m_grid->setFont(font);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](QPoint point) { OnGridMenu(point); });
    // Two objects are watched because the events arrive at different places: the resize that sets
    // the cell sizes is taken from the grid, while drags and drops go to its viewport. The
    // viewport must accept drops, or Qt sends it no drag events.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    m_grid->viewport()->setAcceptDrops(true);
    column->addWidget(m_grid, 1);

    auto* advance = MakeControl<QPushButton>(IDC_ADVANCE, QStringLiteral("Advance"));
    connect(advance, &QPushButton::clicked, this, [this] {
        if (m_seams.startNetscout) {
            m_seams.startNetscout();
        }
    });
    column->addWidget(advance, 0, Qt::AlignRight);
    return side;
}

// A failed load returns before anything in the dialog changes, so the previous list, address and
// grid stay as they were.
void CRSLKPropertyDlg::LoadCard(const QString& address)
{
    if (!m_card.LoadCard(address)) {
        return;
    }
    // The match ignores case and covers the whole text. Reloading the listed card therefore adds
    // no second row.
    if (m_cardTree->findItems(address, Qt::MatchFixedString).isEmpty()) {
        m_cardTree->addTopLevelItem(new QTreeWidgetItem(QStringList{address}));
    }
    m_cardAddress = address;
    UpdateCardCommands();
    RebuildLayoutGrid();
}

void CRSLKPropertyDlg::UpdateCardCommands()
{
    // Two conditions are kept apart: a listed card has been loaded, while an address may be known
    // without that. If the opener's address fails to load, the tree stays empty, so the layout
    // buttons and reboot are disabled but upgrade stays enabled for that address.
    const bool reachable = m_card.CanReachCards();
    const bool listed = reachable && m_cardTree->topLevelItemCount() > 0;
    for (const LayoutButton& button : kLayoutButtons) {
        Control<QPushButton>(button.id)->setEnabled(listed);
    }
    Control<QPushButton>(IDC_REBOOT)->setEnabled(listed);
    Control<QPushButton>(IDC_UPGRADE)->setEnabled(reachable && !m_cardAddress.isEmpty());
    Control<QPushButton>(IDC_ADD)->setEnabled(reachable);
    Control<QPushButton>(IDC_DELETE)->setEnabled(reachable);
    m_grid->setEnabled(reachable);
}

void CRSLKPropertyDlg::OnAdd()
{
    // The tree holds one card at most; it must be deleted before another can be added.
    if (m_cardTree->topLevelItemCount() > 0 || !m_seams.addCard) {
        return;
    }
    if (const std::optional<QString> address = m_seams.addCard(m_texts.Language())) {
        // Stored before the load so that the address is kept even if the card does not answer.
        // LoadCard would set it only on success, and the update after it enables upgrade in the
        // failed case.
        m_cardAddress = *address;
        LoadCard(*address);
        UpdateCardCommands();
    }
}

void CRSLKPropertyDlg::OnDelete()
{
    m_cardTree->clear();
    m_cardAddress.clear();
    m_card.Clear();
    // With no rows or columns, CellUnderPoint finds no cell and a resize does not rebuild the
    // grid, so menu and drop do nothing until a card is loaded again.
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    UpdateCardCommands();
}

void CRSLKPropertyDlg::OnLayoutButton(int layoutType)
{
    // The grid is redrawn only if the layout was applied; otherwise it keeps showing the former
    // one.
    if (m_card.ApplyLayout(layoutType)) {
        RebuildLayoutGrid();
    }
}

void CRSLKPropertyDlg::RebuildLayoutGrid()
{
    // Draws everything anew from m_card. Clearing deletes the old items, so no item pointer may be
    // kept across a call. Row and column stay within the shape, which is why the result of CellAt
    // is used without a check.
    const LayoutShape shape = ShapeOfLayout(m_card.LayoutType()).value_or(LayoutShape{});
    m_grid->clear();
    m_grid->setRowCount(shape.rows);
    m_grid->setColumnCount(shape.columns);
    const int rowHeight = LayoutRowHeight(shape, m_grid->height());
    const int columnWidth = LayoutColumnWidth(shape, m_grid->width());
    for (int row = 0; row < shape.rows; ++row) {
        m_grid->setRowHeight(row, rowHeight);
        for (int column = 0; column < shape.columns; ++column) {
            m_grid->setColumnWidth(column, columnWidth);
            auto* item = new QTableWidgetItem(m_card.Cell(*CellAt(shape, row, column)).stream);
            item->setTextAlignment(Qt::AlignCenter);
            // Enabled alone, without the selectable or editable flags, leaves the cell as plain
            // display.
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(kCellBackground);
            m_grid->setItem(row, column, item);
        }
    }
}

bool CRSLKPropertyDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The row check keeps a resize from drawing a layout where the grid is empty, as it is before
    // the first load and after OnDelete.
    if (watched == m_grid && event->type() == QEvent::Resize && m_grid->rowCount() > 0) {
        RebuildLayoutGrid();
    }
    if (watched == m_grid->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // A drag enter event derives from the drag move event, so one cast serves both types.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Text of any origin is accepted while it hovers; whether it is a known camera's
            // stream is decided at the drop. Returning true keeps the table's own drag handling
            // from overruling the answer.
            drag->setAccepted(drag->mimeData()->hasText());
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            DropStreamAt(drop->position().toPoint(), drop->mimeData()->text());
            drop->acceptProposedAction();
            return true;
        }
    }
    return IdDialog::eventFilter(watched, event);
}

std::optional<int> CRSLKPropertyDlg::CellUnderPoint(QPoint viewportPoint) const
{
    // The sizes are read back from the table rather than computed again, so the hit test follows
    // the rows and columns as they are actually set.
    std::vector<int> heights;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        heights.push_back(m_grid->rowHeight(row));
    }
    std::vector<int> widths;
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        widths.push_back(m_grid->columnWidth(column));
    }
    const std::optional<int> row = IndexAtOffset(heights, viewportPoint.y());
    const std::optional<int> column = IndexAtOffset(widths, viewportPoint.x());
    if (!row || !column) {
        return std::nullopt;
    }
    return CellAt({m_grid->rowCount(), m_grid->columnCount()}, *row, *column);
}

void CRSLKPropertyDlg::DeleteStreamAt(QPoint viewportPoint)
{
    const std::optional<int> cell = CellUnderPoint(viewportPoint);
    // The card's cell is emptied first. If that fails, the text stays, so the grid does not show a
    // deletion that did not happen.
    if (!cell || !m_card.DeleteCellStream(*cell)) {
        return;
    }
    const int columns = m_grid->columnCount();
    // Cells count from 1 along the rows, so this turns the number back into a position: with 3
    // columns, cell 7 gives 6 / 3 = row 2 and 6 % 3 = column 0, both from 0.
    if (QTableWidgetItem* item = m_grid->item((*cell - 1) / columns, (*cell - 1) % columns)) {
        item->setText(QString());
    }
}

void CRSLKPropertyDlg::DropStreamAt(QPoint viewportPoint, const QString& stream)
{
    // The text must match a stream held in m_cameras, since the cell needs the login of that
    // stream's camera as well as the address. Other dropped text finds no camera and changes
    // nothing.
    const CameraRecord* camera = m_cameras.WithStream(stream);
    const std::optional<int> cell = CellUnderPoint(viewportPoint);
    if (camera == nullptr || !cell ||
        !m_card.SetCellStream(*cell, {stream, camera->login.user, camera->login.password})) {
        return;
    }
    const int columns = m_grid->columnCount();
    if (QTableWidgetItem* item = m_grid->item((*cell - 1) / columns, (*cell - 1) % columns)) {
        item->setText(stream);
    }
}

void CRSLKPropertyDlg::Probe()
{
    if (m_seams.probe) {
        // The search does not wait here: each device comes through the callback, with the dialog
        // as its receiver.
        m_seams.probe(Control<QComboBox>(IDC_BIND_ADDRESS)->currentText(), this,
                      [this](const QJsonObject& device) { OnDeviceFound(device); });
    }
}

void CRSLKPropertyDlg::OnDeviceFound(const QJsonObject& device)
{
    const std::optional<CameraRecords::Found> found = CameraRecords::FromDevice(device);
    // Every new probe can find the same cameras again, so a host already in the tree is passed
    // over, and its record with any login entered for it stays untouched.
    if (!found || !m_cameraTree->findItems(found->host, Qt::MatchFixedString).isEmpty()) {
        return;
    }
    m_cameraTree->addTopLevelItem(NewItem(found->host));
    m_cameras.Add(*found, m_seams.cameraDefaults, m_card);
}

void CRSLKPropertyDlg::OnCameraDblClk(QTreeWidgetItem* item)
{
    // Stream items have a parent and are ignored. So is any double click while another login runs,
    // because there is a single busy flag for the whole dialog.
    if (item == nullptr || item->parent() != nullptr || m_cameraBusy) {
        return;
    }
    const QString host = item->text(0);
    const CameraRecord* camera = m_cameras.Find(host);
    // A discovery answer without a device-service address gives nothing to log in to.
    if (camera == nullptr) {
        return;
    }
    // Set before the first call and cleared only in FinishCameraLogin, so every path of AskStreams
    // has to end there.
    m_cameraBusy = true;
    // The login's outcome is not examined here; a refusal shows when the streams are asked for.
    const int login =
        m_client->Login(QUrl(camera->deviceService), camera->login.user, camera->login.password);
    AskStreams(host, {login}, false);
}

void CRSLKPropertyDlg::AskStreams(const QString& host, std::vector<int> logins, bool retried)
{
    // The last login is the one in use; earlier ones are carried along only to be logged out. Host
    // and logins are captured by value because the answer comes after this call has returned, and
    // the record is looked up again by host instead of holding a pointer meanwhile.
    m_client->GetStreamUri(
        logins.back(), [this, host, logins, retried](std::optional<QJsonArray> uris) {
            const QString failureKey =
                uris ? QString() : CameraFailureKey(m_client->LastFailure(logins.back()), retried);
            if (uris) {
                AddStreams(host, *uris);
            } else if (failureKey == QLatin1String("RSLKDLoginInfoErrorText")) {
                // This text takes no inserts, unlike the other failure texts below.
                m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, failureKey);
            } else if (!failureKey.isEmpty()) {
                m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, failureKey, host,
                                       QString::number(OnvifClient::kMaxReplyBytes));
            } else if (CameraRecord* camera = m_cameras.Find(host); camera && m_seams.cameraLogin) {
                if (const std::optional<CameraLogin> entered =
                        m_seams.cameraLogin(m_texts.Language(), camera->login)) {
                    // Stored before the retry, so the entered login is kept even if it fails too:
                    // it is offered the next time and goes with streams dropped onto cells.
                    camera->login = *entered;
                    std::vector<int> both = logins;
                    both.push_back(m_client->Login(QUrl(camera->deviceService), entered->user,
                                                   entered->password));
                    AskStreams(host, both, true);
                    // The nested call now owns both logins and will finish them. Going on to
                    // FinishCameraLogin here would log out while the retry is running. Cancel in
                    // the login dialog does go on to it.
                    return;
                }
            }
            FinishCameraLogin(host, logins);
        });
}

void CRSLKPropertyDlg::AddStreams(const QString& host, const QJsonArray& uris)
{
    CameraRecord* camera = m_cameras.Find(host);
    const QList<QTreeWidgetItem*> items = m_cameraTree->findItems(host, Qt::MatchFixedString);
    // The tree may have been cleared during the login; then neither the tree nor the record takes
    // the streams.
    if (camera == nullptr || items.isEmpty()) {
        return;
    }
    QTreeWidgetItem* item = items.front();
    for (const QString& stream : CameraRecords::StoreStreams(*camera, uris)) {
        bool listed = false;
        for (int child = 0; child < item->childCount(); ++child) {
            // Compared without case against the items already there, so a second double click on
            // the camera does not list its streams twice.
            listed =
                listed || item->child(child)->text(0).compare(stream, Qt::CaseInsensitive) == 0;
        }
        if (!listed) {
            item->addChild(NewItem(stream));
        }
    }
    item->setExpanded(true);
}

void CRSLKPropertyDlg::FinishCameraLogin(const QString& host, std::vector<int> logins)
{
    // Holds its own copy of the logins because it may run from the later callback. The busy flag
    // is released last, after every login has been closed.
    const auto logOut = [this, logins] {
        for (const int login : logins) {
            m_client->Logout(login);
        }
        m_cameraBusy = false;
    };
    // A camera whose last reply was refused for what it was, or that did not answer, is asked
    // nothing more: another call would only hold the dialog as long again.
    const OnvifClient::Failure failure = m_client->LastFailure(logins.back());
    // A refusal does not stop here: the camera did answer, so its resolutions are still asked for.
    // NoAnswer, TooLarge, Unreadable and NoCameraStream go straight to the logout.
    if (failure != OnvifClient::Failure::None && failure != OnvifClient::Failure::Refused) {
        logOut();
        return;
    }
    m_client->GetVideoEncoderConfigurations(
        logins.back(), [this, host, logOut](std::optional<QJsonArray> configurations) {
            // Without configurations the record keeps its resolutions, and the logout follows
            // either way.
            if (CameraRecord* camera = m_cameras.Find(host); camera && configurations) {
                CameraRecords::StoreResolutions(*camera, *configurations);
            }
            logOut();
        });
}

void CRSLKPropertyDlg::OnGridMenu(QPoint viewportPoint)
{
    if (!CellUnderPoint(viewportPoint)) {
        return;
    }
    QMenu menu(this);
    // The entry is named like the dialog's controls, by its command in the dialog's section.
    QAction* remove = menu.addAction(LanguageTextOr(m_texts, QString::number(ID_DELETE_STREAM),
                                                    m_texts.Caption(kDeleteStreamCaption)));
    remove->setData(ID_DELETE_STREAM);
    // The point is in viewport coordinates, so the viewport maps it to the screen. Closing the
    // menu without a choice gives null, which does not equal the entry. DeleteStreamAt works out
    // the cell again from the same point.
    if (menu.exec(m_grid->viewport()->mapToGlobal(viewportPoint)) == remove) {
        DeleteStreamAt(viewportPoint);
    }
}

QString CRSLKPropertyDlg::Run(int language, const QString& address, Rslk& card, Seams seams,
                              QWidget* parent)
{
    CRSLKPropertyDlg dialog(language, address, card, std::move(seams), parent);
    dialog.exec();
    // CardAddress gives a reference into the local dialog; the QString return type copies it
    // before the dialog is destroyed.
    return dialog.CardAddress();
}
