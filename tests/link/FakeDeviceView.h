/*
 * Plays the view, the link and the block transfer for the code that handles device replies.
 * Drawing and saving calls become texts with their arguments in one list, while traffic goes to
 * typed lists: frames as bytes, answers together with their path, blocks by position or content.
 * Getters read public fields the test may change at any time. The two refresh functions give
 * callbacks bound to this object, which the tested code can run later.
 */
#pragma once

#include "device/SourceReplyView.h"
#include "device/UserModeReplyView.h"
#include "link/protocol/BlockTransferPort.h"
#include "link/protocol/HexText.h"
#include "link/replies/ReplyLink.h"
#include "shell/language/LanguageText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

// The main view, its link and its block transfer as the reception and the dispatcher see them:
// every call is recorded, the answers are what the test sets.
class FakeDeviceView : public SourceReplyView,
                       public UserModeReplyView,
                       public ReplyLink,
                       public BlockTransferPort
{
public:
    // The defaulted comparison lets a test compare path and bytes of an answer in one expectation.
    struct Answer
    {
        LinkPath path;
        QByteArray bytes;
        friend bool operator==(const Answer&, const Answer&) = default;
    };

    // The view's part.
    bool IsRegisterDebugActive() const { return registerDebugActive; }
    void SetWallScale(int x, int y) { Record(QStringLiteral("scale %1 %2").arg(x).arg(y)); }
    void SetScrollExtent(int w, int h) { Record(QStringLiteral("extent %1 %2").arg(w).arg(h)); }
    void RefreshInputPane() { Record(QStringLiteral("input pane")); }
    void OnInitialUpdate() { Record(QStringLiteral("initial update")); }
    void ResetWallDrawing() { Record(QStringLiteral("reset wall drawing")); }
    QString GetModelConfigFolder() const { return modelConfigFolder; }
    // The refresh after replies as the session runs it, over this view, and its pause.
    std::function<void()> RefreshRun()
    {
        // Captures this, so the callback must not outlive the view. One run adds four entries in
        // this order: "scale 10 10", "extent 0 0", "input pane", "initial update".
        return [this] {
            SetWallScale(10, 10);
            SetScrollExtent(0, 0);
            RefreshInputPane();
            OnInitialUpdate();
        };
    }
    std::function<bool()> RefreshPaused() const
    {
        // The flag is read at each call, not when the callback is made, so a test can switch the
        // pause on and off after handing it over.
        return [this] {
            return IsRegisterDebugActive();
        };
    }
    // Without a model object there is no answer at all. With sourceCodes = {{5, 2}}, code 5 gives
    // 2 and code 6 gives 6.
    std::optional<int> SourceCodeToInput(int code) const override
    {
        if (!hasModelObject) {
            return std::nullopt;
        }
        const auto mapped = sourceCodes.find(code);
        return mapped != sourceCodes.end() ? mapped->second : code;
    }
    int GetSourceTreeItemCount() const override { return sourceTreeItems; }
    bool IsSourceSubItem(int item) const override { return isSubItem(item); }
    void SetWarpInputSize(int w, int h) override
    {
        Record(QStringLiteral("warp input %1 %2").arg(w).arg(h));
    }
    void CloseFusionProgress() override { Record(QStringLiteral("close fusion progress")); }
    void SaveUseModeNames(int flag) override
    {
        Record(QStringLiteral("save use modes %1").arg(flag));
    }

    // The link.
    void SendOnLinkInUse(const QString& frameText) override
    {
        // Stored as bytes, so blanks between pairs and letter case do not matter to a comparison.
        // Conversion stops at the first bad pair, so a malformed text shows up as a shortened
        // frame.
        sent.push_back(HexTextToBytes(frameText));
    }
    void SendAnswer(LinkPath path, const QString& frameText) override
    {
        answers.push_back({path, HexTextToBytes(frameText)});
    }

    // The block transfer.
    int PendingIndex() const override { return pendingIndex; }
    int PendingCount() const override { return pendingCount; }
    void SetPendingIndex(int index) override { pendingIndex = index; }
    // Notes the position but does not advance it: two sends without SetPendingIndex between them
    // record the same number twice.
    void SendNextBlock() override { blocksSent.push_back(pendingIndex); }
    void ReceiveBlock(std::span<const std::uint8_t> block) override
    {
        // Copies the bytes, so the entry stays valid after the caller's buffer is gone.
        blocksReceived.push_back(QByteArray(reinterpret_cast<const char*>(block.data()),
                                            static_cast<int>(block.size())));
    }

    LanguageText texts;
    bool registerDebugActive = false;
    QString modelConfigFolder;
    bool hasModelObject = true;
    std::map<int, int> sourceCodes; // codes not listed map to themselves
    int sourceTreeItems = 0;
    // Called without a check for emptiness, so a test that replaces it must assign a callable
    // function.
    std::function<bool(int)> isSubItem = [](int) {
        return true;
    };
    int pendingIndex = 0;
    int pendingCount = 0;

    QStringList calls;
    std::vector<QByteArray> sent;
    std::vector<Answer> answers;
    std::vector<int> blocksSent; // the send position of each block sent
    std::vector<QByteArray> blocksReceived;

private:
    void Record(const QString& call) { calls.push_back(call); }
};
