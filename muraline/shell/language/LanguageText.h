#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <span>

class FrameLabels;
struct CaptionRow;

// The texts of one window in the chosen language: lookups in the language file by section and
// key, control texts, message boxes by text key, and the compiled-in caption slots of the main
// frame. A plain value: assigning one object to another hands over language, file and owner, which
// is how the main view lends its language and its window to the dialogs it opens.
class LanguageText
{
public:
    static constexpr int kCaptionCount = 399;
    static constexpr int kEnglish = 0;
    static constexpr int kSimplifiedChinese = 1;
    static constexpr int kTraditionalChinese = 2;

    // Captions 0 to 2 hold the three language names; the others stay empty until filled.
    LanguageText();

    // Stores the owner (parent of message boxes, holder of the controls), chooses the language
    // file below the data folder and the button language. Numbers other than 1 and 2 mean English.
    void SetLanguage(int language, QObject* owner);

    // Value of key in section, at most 259 characters, with the stored sequences "\r\n" and "\n"
    // turned into line breaks. Empty when the file, section or key is missing.
    QString GetLangString(const QString& section, const QString& key) const;

    // Value of key "Number<list>" in section: the item count of list <list> of a dialog; 0 if none.
    int GetLangInt(int list, const QString& section) const;

    // Sets the text of the owner's control from key "<controlId>" of section; a missing or empty
    // value leaves the control's own text.
    void SetControlText(int controlId, const QString& section) const;

    // Shows a box with caption [MessageBox] "Caption<type>" (default "Information") and the text
    // [MessageText] key, and returns the button pressed. Inserts fill the text's "%s" places in
    // order, up to the last non-empty one and at least the first, so an empty insert shows as
    // nothing. Nothing else of a language text is interpreted ("%%" is a percent sign): any other
    // "%" and a "%s" beyond the inserts are shown as they stand.
    int LangMessageBox(unsigned type, const QString& key, const QString& insert1 = QString(),
                       const QString& insert2 = QString(),
                       const QString& insert3 = QString()) const;

    // "_E", "_C" or "_CT": suffix of per-language keys and files; numbers other than 1 and 2 give
    // "_E".
    static QString GetLanguageSuffix(int language);

    // Caption slot n (0 to 398); empty for any other n.
    const QString& Caption(int n) const;

    // The compiled-in caption tables, each overwritten with the texts of one language: 1
    // simplified Chinese, 2 traditional Chinese, any other number English. Independent of the
    // language given to SetLanguage.
    void FillRibbonCaptions(int language);   // captions 3 to 198
    void FillPaneCaptions(int language);     // 199 to 285
    void FillCropGridCaptions(int language); // 286 to 298
    void FillMenuCaptions(int language);     // 299 to 378
    void FillTreeCaptions(int language);     // 379 to 398

    // All five tables in one language.
    void FillCaptionTables(int language);

    // Fills all five tables for the language, then, when the frame's ribbon shows its language
    // combo, selects the language there and renames the frame's title, outlook pages, caption
    // bar, ribbon categories and panels (not the fixed-text category 19, nor the buttons),
    // grid-colour names and pane labels from this object's captions.
    void ApplyLanguage(int language, FrameLabels& frame);

    QObject* Owner() const { return m_owner; }
    // The language number last given to SetLanguage (0 before the first).
    int Language() const { return m_language; }
    unsigned short LangId() const { return m_langId; }
    const QString& FilePath() const { return m_filePath; }

    // The text a box would show, after the insert rules; also for notes shown outside a box.
    static QString FormatMessage(const QString& message, const QString& insert1,
                                 const QString& insert2, const QString& insert3);

private:
    void FillRows(std::span<const CaptionRow> rows, int first, int last, int language);

    std::array<QString, kCaptionCount> m_captions;
    QPointer<QObject> m_owner;
    int m_language = kEnglish;
    unsigned short m_langId = 1033;
    QString m_filePath;
};
