/*
 * Finds rows of the model table by code, hello byte or command, and answers from the row found.
 * The lookups share one linear search, so the first matching row in table order wins. A search
 * without a match gives null, no value, false or an empty folder rather than an error.
 */
#include "models/ModelCodes.h"

#include "models/ModelTraits.h"

namespace {

// The hello model bytes above the last own index name the start model, except the separation
// family's.
constexpr int kLastHelloIndex = 33;
constexpr int kSeparationHelloIndex = 160;

template <class Match>
const ModelCodeInfo* FindRow(Match match)
{
    for (const ModelTraits& row : ModelTraitsTable()) {
        // Rows without a model code are skipped, so a class that only has a table row is never
        // found. The result points into the table and is not a copy.
        if (row.identity.code != kNoModelCode && match(row.identity)) {
            return &row.identity;
        }
    }
    return nullptr;
}

std::optional<ModelCode> CodeOf(const ModelCodeInfo* row)
{
    return row != nullptr ? std::optional<ModelCode>(row->code) : std::nullopt;
}

} // namespace

const ModelCodeInfo* FindModelCode(ModelCode code)
{
    return FindRow([code](const ModelCodeInfo& row) { return row.code == code; });
}

std::optional<ModelCode> ModelCodeFromSwitchIndex(int helloIndex)
{
    return CodeOf(
        FindRow([helloIndex](const ModelCodeInfo& row) { return row.helloIndex == helloIndex; }));
}

std::optional<ModelCode> ModelCodeFromHello(int helloIndex, int variant)
{
    // Tested before the upper limit, since 160 is also above 33 and would otherwise name the start
    // model. Rejecting negative bytes also keeps them from matching the alias value -1, which
    // means no alias.
    if (helloIndex < 0 || helloIndex == kSeparationHelloIndex) {
        return std::nullopt;
    }
    if (helloIndex > kLastHelloIndex) {
        return kStartModelCode;
    }
    // A model's own index takes precedence over another row's alias, and the variant is not looked
    // at.
    if (const std::optional<ModelCode> own = ModelCodeFromSwitchIndex(helloIndex)) {
        return own;
    }
    return CodeOf(FindRow([helloIndex, variant](const ModelCodeInfo& row) {
        return row.helloAlias == helloIndex &&
               (row.helloAliasVariant == 0 || row.helloAliasVariant == variant);
    }));
}

std::optional<ModelCode> ModelCodeFromCommand(int commandId)
{
    return CodeOf(
        FindRow([commandId](const ModelCodeInfo& row) { return row.commandId == commandId; }));
}

bool IsNewGenerationModelCode(ModelCode code)
{
    const ModelCodeInfo* row = FindModelCode(code);
    return row != nullptr && row->newGeneration;
}

QString ModelFolder(ModelCode code)
{
    const ModelCodeInfo* row = FindModelCode(code);
    return row != nullptr ? QString::fromLatin1(row->folder) : QString();
}
