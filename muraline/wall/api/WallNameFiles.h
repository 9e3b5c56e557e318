#pragma once

#include <functional>

class FrameLabels;
class QString;
struct ViewFileContext;
class ViewPersistence;

// The wall's name and state files and the frame's tree texts written from them, for the
// commands that change names, modes and the language. UI thread only.
class WallNameFiles
{
public:
    // Writes the wall's scene into the section of the device-kind file; false when it could not.
    using SceneWriter = std::function<bool(const QString& file, const QString& section)>;

    virtual ~WallNameFiles() = default;

    virtual ViewFileContext FileContext() const = 0;
    // The name and state files; null when the program handed none in.
    virtual const ViewPersistence* Persistence() const = 0;
    // The main frame as the language switch sees it; null when the program handed none in.
    virtual FrameLabels* Labels() const = 0;
    virtual void SaveSignalNames(bool writeSeparationModes) = 0;
    // The signal, user-mode and tour names and the user modes' saved flags from the name files
    // of context; nothing without them.
    virtual void LoadSignalNames(const ViewFileContext& context) = 0;
    // The names reset to the language's defaults and written into the trees.
    virtual void InitTreeNames() = 0;
    // The trees' captions from the names and tour records, then the language applied to the
    // frame.
    virtual void RefreshTreeTexts() = 0;
    // The source-group tree's texts from the names and records.
    virtual void FillSourceGroupTree() = 0;
    // The current kind's section of its device-kind file written afresh with the application
    // state; a file that cannot be written keeps its previous section and is reported.
    virtual void RewriteKindConfig() = 0;
    // The writer of the wall's scene at every application-state save; it must hold only what
    // lives as long as the wall.
    virtual void SetSceneWriter(SceneWriter writer) = 0;
    // The separation set-up's records started afresh (the input records and tables, the tours,
    // the user-mode tree's texts, the source tree's input types), as the factory default leaves
    // them.
    virtual void ResetSeparationRecords() = 0;

protected:
    WallNameFiles() = default;
    WallNameFiles(const WallNameFiles&) = default;
    WallNameFiles& operator=(const WallNameFiles&) = default;
};
