/*
 * Chooses the default input names for a model code. The card-based codes 23 and 27 get generated
 * names, the others a row of the table, and a code found in neither gets no list. Some codes then
 * have their row extended or partly overwritten, in that order.
 */
#include "settings/FactoryInputNames.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct ModelNames
{
    std::initializer_list<ModelCode> codes;
    std::initializer_list<const char*> names;
};

const ModelNames kModelNames[] = {
    {{4, 5, 7, 8}, {"A_CV1", "A_CV2", "A_VGA", "A_DVI", "B_CV1", "B_CV2", "B_VGA", "B_HDMI"}},
    {{10}, {"CV1", "CV2", "DVI", "VGA"}},
    {{1, 11}, {"CV1", "CV2", "VGA", "DVI", "HDMI", "USB"}},
    {{12, 13, 14, 15}, {"CV1", "CV2", "CV3", "VGA1", "VGA2", "DVI", "HDMI", "SDI"}},
    {{28, 29}, {"CV1", "CV2", "HDMI", "VGA1", "VGA2", "DVI", "SDI"}},
    {{3}, {"VGA1", "VGA2", "VGA3", "VGA4", "CV1", "CV2", "CV3", "HDMI", "DVI"}},
    {{30}, {"DVI", "VGA", "DP1", "DP2", "HDMI", "SDI", "USB"}},
};

// Models 3100 and 3150 name each card's three inputs "<card>_DVI", "<card>_VGA", "<card>_CVBS".
QStringList CardNames(int cards)
{
    // Names run card by card: 1_DVI, 1_VGA, 1_CVBS, 2_DVI and so on, so four cards give 12 names
    // and eight give 24.
    QStringList names;
    for (int card = 1; card <= cards; ++card) {
        for (const char* input : {"DVI", "VGA", "CVBS"}) {
            names << QStringLiteral("%1_%2").arg(card).arg(QLatin1String(input));
        }
    }
    return names;
}

} // namespace

std::optional<QStringList> FactoryInputNames(ModelCode code, const QStringList& inputTypes)
{
    if (code == 23) {
        return CardNames(4);
    }
    if (code == 27) {
        return CardNames(8);
    }
    const auto* model = std::find_if(
        std::begin(kModelNames), std::end(kModelNames), [code](const ModelNames& entry) {
            return std::find(entry.codes.begin(), entry.codes.end(), code) != entry.codes.end();
        });
    if (model == std::end(kModelNames)) {
        return std::nullopt;
    }
    QStringList names;
    for (const char* name : model->names) {
        names << QLatin1String(name);
    }
    // The row of these codes holds eight names, so the one appended here becomes input 9; index 8
    // is the ninth entry of the type table.
    if (code >= 4 && code <= 8 && code != 6) {
        names << inputTypes.value(8, QStringLiteral("DVI"));
    }
    if (code == 7) {
        // The 717D's first five inputs are its own.
        const QStringList own = {QStringLiteral("CV1"), QStringLiteral("CV2"),
                                 QStringLiteral("VGA"), QStringLiteral("HDMI"),
                                 QStringLiteral("D_DVI")};
        // Overwrites in place, which needs at least five names in the list. Code 7 has nine by
        // now: CV1, CV2, VGA, HDMI, D_DVI, then B_CV2, B_VGA, B_HDMI and the appended type.
        std::copy(own.begin(), own.end(), names.begin());
    }
    return names;
}
