#pragma once

#include <cstdint>
#include <vector>

#include "lin/trigger/ConfigLinMessage.h"

/// The situations of a LIN frame's response: valid (with NAD and content conditions), a checksum error, an illegal
/// response and no response.
class KConfigLinResponseEvent : public KConfigLinMessage {
public:
    explicit KConfigLinResponseEvent(bool considerEventTriggeredFrames = false);
    KConfigLinResponseEvent(std::uint32_t id, KChannel channel, bool considerEventTriggeredFrames);
    KConfigLinResponseEvent(const KConfigLinResponseEvent&) = default;
    KConfigLinResponseEvent(KPersistentConstructor tag, int version);

    /// (data byte 4 << 8) | data byte 3, a byte past the length counting as 0.
    static std::uint32_t ExtractSupplierID(const KLinMessage& frame);
    /// (data byte 6 << 8) | data byte 5.
    static std::uint32_t ExtractFunctionID(const KLinMessage& frame);

    bool IsValidLINFrame(const KGeneralEvent& event) const;
    bool IsConfiguredResponseContent(const KGeneralEvent& event) const;
    bool IsCSError(const KGeneralEvent& event) const;
    bool IsIllegalResponse(const KGeneralEvent& event) const;
    bool IsNoResponse(const KGeneralEvent& event) const;

    bool IsEventConfigured(const KGeneralEvent& event, bool isRuntime) const override;
    /// A clone of its own: a frame condition without the response conditions would match other frames.
    std::unique_ptr<KConfigEvent> Clone() const override;

    int GetSerializationVersion() const override { return 1; }
    KBool WriteObject() const override;

    bool CSError() const { return mConditions.mCSError; }
    void CSError(bool isSet) { mConditions.mCSError = isSet; }
    bool IllegalResponse() const { return mConditions.mIllegalResponse; }
    void IllegalResponse(bool isSet) { mConditions.mIllegalResponse = isSet; }
    bool NoResponse() const { return mConditions.mNoResponse; }
    void NoResponse(bool isSet) { mConditions.mNoResponse = isSet; }
    bool ValidFrame() const { return mConditions.mValidFrame; }
    void ValidFrame(bool isSet) { mConditions.mValidFrame = isSet; }
    bool ConsiderResponseContent() const { return mConditions.mConsiderResponseContent; }
    void ConsiderResponseContent(bool isSet) { mConditions.mConsiderResponseContent = isSet; }
    /// The data byte, counted from 1, that the compared content begins with.
    std::uint32_t StartComparePosition() const { return mConditions.mStartComparePosition; }
    void StartComparePosition(std::uint32_t position) { mConditions.mStartComparePosition = position; }
    bool ConsiderInitialNAD() const { return mConditions.mConsiderInitialNAD; }
    void ConsiderInitialNAD(bool isSet) { mConditions.mConsiderInitialNAD = isSet; }
    std::uint8_t InitalNAD() const { return mConditions.mInitalNAD; }
    void InitalNAD(std::uint8_t nad) { mConditions.mInitalNAD = nad; }
    bool ConsiderConfiguredNAD() const { return mConditions.mConsiderConfiguredNAD; }
    void ConsiderConfiguredNAD(bool isSet) { mConditions.mConsiderConfiguredNAD = isSet; }
    std::uint8_t ConfiguredNAD() const { return mConditions.mConfiguredNAD; }
    void ConfiguredNAD(std::uint8_t nad) { mConditions.mConfiguredNAD = nad; }
    std::uint32_t SupplierID() const { return mConditions.mSupplierID; }
    void SupplierID(std::uint32_t id) { mConditions.mSupplierID = id; }
    std::uint32_t FunctionID() const { return mConditions.mFunctionID; }
    void FunctionID(std::uint32_t id) { mConditions.mFunctionID = id; }
    const std::vector<std::uint8_t>& ComparedContentList() const { return mConditions.mComparedContentList; }
    void ComparedContentList(const std::vector<std::uint8_t>& content) { mConditions.mComparedContentList = content; }

private:
    /// What the response has to be like, at the defaults of a new event.
    struct KResponseConditions {
        bool mCSError = false;
        bool mIllegalResponse = false;
        bool mNoResponse = false;
        bool mValidFrame = true;
        bool mConsiderResponseContent = false;
        std::uint32_t mStartComparePosition = 0;
        bool mConsiderInitialNAD = false;
        std::uint8_t mInitalNAD = 0xFF;
        bool mConsiderConfiguredNAD = false;
        std::uint8_t mConfiguredNAD = 0xFF;
        std::uint32_t mSupplierID = 0;
        std::uint32_t mFunctionID = 0;
        std::vector<std::uint8_t> mComparedContentList;
    };

    void RestoreResponseDefaults() { mConditions = {}; }
    void ReadResponseFields();
    /// Step 2 of IsValidLINFrame, for the configured frame.
    bool PassesNADConditions(const KLinMessage& frame) const;

    KResponseConditions mConditions;
};
