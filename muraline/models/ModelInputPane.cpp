/*
 * Turns a model's row, its input type texts and the wall's in-use flags into the list of buttons
 * for its input pane. Fill picks the card layout from the row and calls the Pane helpers in turn,
 * and the order of those calls is the order of the buttons. The helpers share the in-use flags: an
 * input in use hides the others it excludes, and an idle card offers its choices. Each button's
 * command is computed from its input number, while its icon comes from a type text that two ports
 * may share.
 */
#include "models/ModelInputPane.h"

#include "models/InputTypeLookup.h"
#include "models/ModelUiSetup.h"

#include <span>

namespace ModelInputPane {
namespace {

using ModelUiRows::InputPane;

constexpr int kFirstCommand = 33280; // the button of input k is 33280 + k

struct CardInput
{
    int input;
    const char* caption;
};

constexpr CardInput kCardA713[] = {{1, "A_CV1"}, {2, "A_CV2"}, {3, "A_VGA"}, {4, "A_DVI"}};
constexpr CardInput kCardB713[] = {{5, "B_CV1"}, {6, "B_CV2"}, {7, "B_VGA"}, {8, "B_HDMI"}};
constexpr CardInput kCardA717D[] = {{1, "A_DVI"}};
constexpr CardInput kCardB717D[] = {{2, "B_CV1"}, {3, "B_CV2"}, {4, "B_VGA"}, {5, "B_HDMI"}};

// Input numbers start at 1 and the flags at 0, so input 10 reads flag 9. A number outside 1 to 15
// counts as idle instead of reading past the array.
bool IsInUse(const InUse& inUse, int input)
{
    return input >= 1 && input <= int(inUse.size()) && inUse[std::size_t(input - 1)] != 0;
}

class Pane
{
public:
    Pane(const ModelUiTexts& texts, const InUse& inUse) : m_texts(texts), m_inUse(inUse) {}

    // The icon's input is passed apart from the command because a second port takes the icon of
    // the input whose type it shares: command 33290 is added with the icon of input 9.
    void Add(const QString& caption, int command, int iconInput)
    {
        m_buttons.push_back({caption, command, InputTypeIconIndex(m_texts.Type(iconInput))});
    }

    void Add(const CardInput& input)
    {
        Add(QLatin1String(input.caption), kFirstCommand + input.input, input.input);
    }

    // The first input of the card that is in use alone; all of them while none is, unless the
    // card offers its inputs only while in use.
    void AddCard(std::span<const CardInput> card, bool onlyInUse = false)
    {
        // The order of the card's list decides when more than one flag is set: with inputs 2 and 3
        // both in use, card A of the 713 gets only A_CV2 with command 33282.
        for (const CardInput& input : card) {
            if (IsInUse(m_inUse, input.input)) {
                Add(input);
                return;
            }
        }
        if (onlyInUse) {
            return;
        }
        for (const CardInput& input : card) {
            Add(input);
        }
    }

    // Inputs 9 and 10 are the two ports of input 9's card.
    void AddPortPairOfInput9()
    {
        const QString type = m_texts.Type(9);
        const QString first = type + QLatin1String("_1");
        const QString second = type + QLatin1String("_2");
        // The flags are tested before the type, so an input that is in use gets its suffixed
        // caption whether or not its type has a port pair. The type matters only while both inputs
        // are idle.
        if (IsInUse(m_inUse, 9)) {
            Add(first, kFirstCommand + 9, 9);
        } else if (IsInUse(m_inUse, 10)) {
            Add(second, kFirstCommand + 10, 9);
        } else if (ModelUiSetup::HasPortPair(type)) {
            Add(first, kFirstCommand + 9, 9);
            Add(second, kFirstCommand + 10, 9);
        } else {
            Add(type, kFirstCommand + 9, 9);
        }
    }

    // Input n (1 to 6) and its second port n + 6.
    void AddPairs727()
    {
        constexpr int kInputs = 6;
        for (int input = 1; input <= kInputs; ++input) {
            const QString name = QStringLiteral("S%1").arg(input);
            const QString first = name + QLatin1String("_1");
            const QString second = name + QLatin1String("_2");
            const int firstCommand = kFirstCommand + input;
            // The second ports follow the six first ones, so input 3 has the commands 33283 and
            // 33289.
            const int secondCommand = kFirstCommand + kInputs + input;
            // The type is tested first here: without a port pair the input gets one plain button,
            // such as S3, and neither flag is read.
            if (!ModelUiSetup::HasPortPair(m_texts.Type(input))) {
                Add(name, firstCommand, input);
            } else if (IsInUse(m_inUse, input)) {
                Add(first, firstCommand, input);
            } else if (IsInUse(m_inUse, input + kInputs)) {
                Add(second, secondCommand, input);
            } else {
                Add(first, firstCommand, input);
                Add(second, secondCommand, input);
            }
        }
    }

    std::vector<ModelInputButton> Buttons() const { return m_buttons; }

private:
    // Both are references, so the texts and the flags must outlive the pane. Fill keeps the pane
    // as a local, and Buttons returns a copy of the list.
    const ModelUiTexts& m_texts;
    const InUse& m_inUse;
    std::vector<ModelInputButton> m_buttons;
};

} // namespace

std::optional<ModelInputPaneFill> Fill(const ModelUiRows::Row& row, const ModelUiTexts& texts,
                                       const InUse& inUse)
{
    Pane pane(texts, inUse);
    switch (row.inputPane) {
    case InputPane::None:
        return std::nullopt;
    case InputPane::Cards713:
        pane.AddCard(kCardA713);
        pane.AddCard(kCardB713);
        pane.AddPortPairOfInput9();
        break;
    case InputPane::Cards717D:
        // Card A has a single input here, so while input 1 is idle the card adds nothing and the
        // pane holds only buttons of card B.
        pane.AddCard(kCardA717D, true);
        pane.AddCard(kCardB717D);
        break;
    case InputPane::Pairs727:
        pane.AddPairs727();
        break;
    }
    return ModelInputPaneFill{row.inputPanePage, pane.Buttons()};
}

} // namespace ModelInputPane
