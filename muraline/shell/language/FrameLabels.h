#pragma once

#include <optional>

class LanguageText;

// The main frame as a language switch sees it (LanguageText::ApplyLanguage): the frame knows its
// own elements and the captions that name them; the language only fills the caption tables first.
class FrameLabels
{
public:
    virtual ~FrameLabels() = default;

    // Selects item `language` of the ribbon's language combo among the visible elements; false
    // when the ribbon shows none, which ends the renaming.
    virtual bool SelectLanguage(int language) = 0;
    // The item the operator chose in the ribbon's language combo among the visible elements; none
    // when the ribbon shows none or nothing is chosen in it.
    virtual std::optional<int> SelectedLanguage() const { return std::nullopt; }
    // Renames every element the frame labels from the caption tables of `texts`.
    virtual void RenameElements(const LanguageText& texts) = 0;

protected:
    FrameLabels() = default;
    FrameLabels(const FrameLabels&) = default;
    FrameLabels& operator=(const FrameLabels&) = default;
};
