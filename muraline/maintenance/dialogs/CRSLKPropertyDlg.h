#pragma once

#include "maintenance/CameraRecords.h"
#include "maintenance/MonitorCard.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class OnvifClient;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The monitor card's dialog (resource 350). On the left the network cameras that a discovery from
// the chosen local address (1071) finds (tree 1267; "search" 1067 probes again, "clear" 1079
// empties the tree); a double click logs in to a camera and lists its stream addresses under it,
// asking for another login when the camera refuses the one it has or does not answer, and saying
// why when a reply was refused (too long, not XML, no stream address of the camera's own). On the
// right the card (tree 1122; add, del, reboot, upgrade) and its layout (the six buttons of types 1,
// 2, 3, 4, 9 and 16) as a grid (1210) of the cells' stream addresses: a camera's stream is dragged
// onto a cell, and the grid's context menu deletes a cell's stream. "Advance" starts the discovery
// tool. The layout buttons and "reboot" act on the listed card and "upgrade" on the dialog's card
// address, so each is disabled while there is none: a message could not name the card. A build
// that cannot reach any card says so in the card side (IDC_NO_CARDS) and disables every card
// command and the grid; the cameras work as ever and the opener's card address is kept as given.
class CRSLKPropertyDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 350;
    static constexpr int IDC_BIND_ADDRESS = 1071;
    static constexpr int IDC_SEARCH = 1067;
    static constexpr int IDC_CLEAR = 1079;
    static constexpr int IDC_CAMERA_TREE = 1267;
    static constexpr int IDC_CARD_TREE = 1122;
    static constexpr int IDC_ADD = 1148;
    static constexpr int IDC_DELETE = 1149;
    static constexpr int IDC_REBOOT = 1150;
    static constexpr int IDC_UPGRADE = 1066;
    static constexpr int IDC_GRID = 1210;
    static constexpr int IDC_ADVANCE = 1080;
    static constexpr int ID_DELETE_STREAM = 32995;
    static constexpr int IDC_NO_CARDS = 1157;

    // What the dialog asks of the program: the address of a card to add (none on Cancel), the
    // firmware file to upload (empty on Cancel), the start of the discovery tool, the local IPv4
    // addresses to search from, a discovery from one of them (each device found handed to
    // onDevice on receiver's thread), another camera login (none on Cancel), and the login a
    // camera starts with.
    struct Seams
    {
        std::function<std::optional<QString>(int language)> addCard;
        std::function<QString()> chooseFirmware;
        std::function<void()> startNetscout;
        QStringList localAddresses;
        std::function<void(const QString& bindAddress, QObject* receiver,
                           std::function<void(const QJsonObject& device)> onDevice)>
            probe;
        std::function<std::optional<CameraLogin>(int language, const CameraLogin& login)>
            cameraLogin;
        CameraLogin cameraDefaults;
    };

    // card must outlive the dialog. A non-empty address is loaded at once; then the first
    // discovery runs. Each camera call ends within cameraTimeoutMs, whole.
    CRSLKPropertyDlg(int language, const QString& address, Rslk& card, Seams seams,
                     QWidget* parent = nullptr, int cameraTimeoutMs = 8000);
    ~CRSLKPropertyDlg() override;

    // The card address the opener keeps: set by the opener, by adding or loading a card, empty
    // after "del".
    const QString& CardAddress() const { return m_cardAddress; }
    const MonitorCard& Card() const { return m_card; }

    // Lays the grid out for the layout type: none of it for a type outside the table.
    void RebuildLayoutGrid();
    // The cell (from 1) under a point of the grid's viewport; none outside every cell.
    std::optional<int> CellUnderPoint(QPoint viewportPoint) const;
    // Command 32995 for the cell under the point the context menu was opened on.
    void DeleteStreamAt(QPoint viewportPoint);
    // A camera stream dropped on the grid's viewport at the point: put into the cell there with
    // its camera's login. Nothing for a point outside every cell or a stream of no camera.
    void DropStreamAt(QPoint viewportPoint, const QString& stream);

    // The discovery's answer: a camera not yet in the tree is added as a root item.
    void OnDeviceFound(const QJsonObject& device);
    // The double click on a camera: login and its stream addresses, then its resolutions.
    void OnCameraDblClk(QTreeWidgetItem* item);
    // True while a camera login runs.
    bool CameraBusy() const { return m_cameraBusy; }
    const CameraRecord* Camera(const QString& host) { return m_cameras.Find(host); }

    // Runs the dialog modally over parent and gives the card address it ends with.
    static QString Run(int language, const QString& address, Rslk& card, Seams seams,
                       QWidget* parent);

protected:
    // The cells of a grid that shows a layout follow its size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeCameraSide();
    QWidget* MakeCardSide();
    QWidget* MakeLayoutSide();
    void LoadCard(const QString& address);
    void UpdateCardCommands();
    void OnAdd();
    void OnDelete();
    void OnLayoutButton(int layoutType);
    void OnGridMenu(QPoint viewportPoint);
    void Probe();
    void AddStreams(const QString& host, const QJsonArray& uris);
    void AskStreams(const QString& host, std::vector<int> logins, bool retried);
    // Reads the resolutions through the login in use, unless the camera's last reply was refused
    // for what it was or never came; then logs out every login of the double click.
    void FinishCameraLogin(const QString& host, std::vector<int> logins);

    LanguageText m_texts;
    Seams m_seams;
    MonitorCard m_card;
    QString m_cardAddress;
    QTreeWidget* m_cardTree = nullptr;
    QTreeWidget* m_cameraTree = nullptr;
    QTableWidget* m_grid = nullptr;
    CameraRecords m_cameras;
    OnvifClient* m_client;
    bool m_cameraBusy = false;
};
