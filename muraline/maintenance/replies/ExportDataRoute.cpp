/*
 * Decides from the model code how a user-mode export reply is treated, and names the scene file
 * for an address byte. RouteExportData looks through two lists of raw-block models and then a
 * table of state decoders; no model stands in more than one of them, so the order of the lookups
 * does not affect the result.
 */
#include "maintenance/replies/ExportDataRoute.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::size_t kLargeFile = 2 * 1024 * 1024;
constexpr std::size_t kSmallFile = 8 * 1024;
constexpr int kSceneFiles = 12;

constexpr std::array kLargeFileModels = {20, 21, 22, 23, 24,  25,  26,  27, 30,
                                         33, 34, 35, 36, 106, 107, 108, 109};
constexpr std::array kSmallFileModels = {11, 13, 28, 29};

using enum ReplyHandlerId;

constexpr std::pair<ModelCode, ReplyHandlerId> kDecoders[] = {
    {0, StateReply727},  {6, StateReply727},  {9, StateReply727},  {1, StateReply402},
    {4, StateReply713},  {5, StateReply713},  {7, StateReply713},  {8, StateReply713},
    {10, StateReply301}, {14, StateReply705}, {15, StateReply705},
};

template <std::size_t N>
bool Contains(const std::array<int, N>& models, ModelCode model)
{
    return std::find(models.begin(), models.end(), model) != models.end();
}

} // namespace

ExportDataRoute RouteExportData(ModelCode model)
{
    if (Contains(kLargeFileModels, model)) {
        return {ExportDataRoute::Kind::RawBlock, kLargeFile, std::nullopt};
    }
    if (Contains(kSmallFileModels, model)) {
        return {ExportDataRoute::Kind::RawBlock, kSmallFile, std::nullopt};
    }
    for (const auto& [code, decoder] : kDecoders) {
        if (code == model) {
            return {ExportDataRoute::Kind::Scene, 0, decoder};
        }
    }
    // A model in none of the tables, 12 for example, is still a scene, only without a state
    // decoder.
    return {ExportDataRoute::Kind::Scene, 0, std::nullopt};
}

QString UserModeSceneFile(int addressByte)
{
    // 0 and 13 both give the empty string, so a caller has to test for it before building a path.
    if (addressByte < 1 || addressByte > kSceneFiles) {
        return QString();
    }
    return QStringLiteral("/Config/UseConfig%1.ini").arg(addressByte);
}
