#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/Path.h"

namespace SlaveConformanceTester {

/// A diagnostic service that the transport-layer tests can send; a section of the services file.
struct KUserDiagnosticService {
    std::string mName;
    std::int32_t mSID = 0;
    std::vector<std::int32_t> mRequest;  ///< The data bytes after the SID, as is the next.
    std::vector<std::int32_t> mResponse;
};

struct KTransportLayerSwitches {
    bool mDiagRespLostOnDiagRequestError = true;
    bool mInvalidReadByIDAnswered = true;
    bool mCheckSegmentedResponseLength = false;
    bool mCheckSegmentedResponseContent = false;
};

inline constexpr std::array<std::string_view, 3> kMandatoryServices{"FunctionalRequest", "SegmentedRequest",
                                                                    "SegmentedResponse"};

/// The number of transport-layer frames that the test library expects for `length` data bytes. From 16 on it is one
/// more than needed whenever the last frame is full.
std::int32_t GetSegmentCount(std::int32_t length);

/// The user's adjustments to the tests, as one generation sees them: the file is loaded on first use. Whatever is
/// missing or wrong in it gives a warning, a default and the result false.
class KServicesFile {
public:
    using KWarningSink = std::function<void(std::string_view text)>;

    /// An empty path gives the defaults without a warning.
    KServicesFile(NPathUtils::KPath path, KWarningSink warn);

    bool HasPath() const { return !mPath.IsEmpty(); }

    bool ReadNeutralMasterRequestNAD(std::int32_t& nad);

    /// Reads the transport-layer switches and all services.
    bool ReadServicesFile();

    const KTransportLayerSwitches& GetSwitches() const { return mSwitches; }
    const KUserDiagnosticService* FindService(std::string_view name) const;

private:
    struct KRule;
    using KSection = std::map<std::string, std::int32_t, std::less<>>;

    bool Load();
    bool LoadSection(const std::string& name, KSection& section);
    bool ReadParameterOverrides(std::string_view section, std::string_view key, const KRule& rule, std::int32_t& value);
    bool ReadSwitches();
    bool ReadUserDiagnosticService(std::string_view name);
    bool ReadBytes(std::string_view section, std::string_view prefix, std::vector<std::int32_t>& bytes);
    void ClearServices();

    NPathUtils::KPath mPath;
    KWarningSink mWarn;
    bool mParameterOverridesLoaded = false;
    std::map<std::string, KSection, std::less<>> mParameterOverrides;
    std::vector<KUserDiagnosticService> mServices;
    KTransportLayerSwitches mSwitches;
};

}  // namespace SlaveConformanceTester
