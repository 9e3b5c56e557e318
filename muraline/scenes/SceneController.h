#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class SceneHost;
struct SceneData;

// Saving, exporting, calling and loading scenes. A call loads the scene onto the wall, then
// closes: it sends the screen parameters (55) and, when the wall has windows, the window layout
// (66) half a second later. In the processor kind the call closes twice, so the pair goes out
// twice, the second after the first layout. The pauses run on a timer, so the user interface is
// not blocked, and a new call within them replaces what is pending. UI thread only.
class SceneController
{
public:
    static constexpr int kLayoutDelayMs = 500;

    // The host and the context (owner of the timer's callbacks) must outlive the controller.
    SceneController(SceneHost& host, QObject* context);

    // Writes the wall and its settings into the section of file with the prefix; hidden windows
    // are left out. One replacement of the file; false when it failed.
    bool SaveScene(const QString& prefix, const QString& section, const QString& file);
    // Replaces the model's scene in file (the other models' sections stay). Writes nothing
    // outside the processor kind. A failed write is reported ("SceneSaveFailText") and false.
    bool ExportScene(const QString& file);
    // Checks the tag of the model's section and loads the scene ("UseModeNoneDataText" and
    // nothing else when it fails); outside the processor kind nothing is loaded. Then the closing
    // sequence: twice in the processor kind, once otherwise. False when the tag failed.
    bool CallScene(const QString& file);
    // Loads the section onto the wall without checking its tag and without sending.
    void LoadScene(const QString& prefix, const QString& section, const QString& file);

    // Whether a window layout of the last call is still to be sent.
    bool LayoutPending() const { return m_layoutTimer.isActive(); }

private:
    void LoadPictures(const SceneData& scene);
    // Resets the drawing, sends the screen parameters and starts the layout's pause; closings
    // counts this closing and those still to follow it.
    void Close(int closings);

    SceneHost& m_host;
    QTimer m_layoutTimer;
    int m_closingsLeft = 0;
};
