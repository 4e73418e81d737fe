#include "host/database/reader/Commands.h"

#include "host/base/DiagnosticIds.h"

namespace TarnLib::NReader {
namespace {

using namespace NDiagnosticServices;

using KParameters = std::array<std::uint8_t, 5>;

/// The arguments between a command's braces, and the names they may refer to.
struct KArguments {
    KCursor& mList;
    const KSymbols<ILINSlaveNode>& mSlaves;
    const KSymbols<ILINFrame>& mFrames;

    const ILINSlaveNode& Slave() const { return mSlaves.Require(mList); }
    std::uint8_t Byte() const { return mList.Integer<std::uint8_t>("a byte"); }

    template <std::unsigned_integral T = std::uint8_t>
    T Next() const {
        return mList.Expect(",").Integer<T>("an argument");
    }

    KParameters NextFive() const { return {Next(), Next(), Next(), Next(), Next()}; }
};

KFrameData MakeRequest(std::uint8_t nad, std::uint8_t service, const KParameters& parameters) {
    const auto [d1, d2, d3, d4, d5] = parameters;
    return {nad, kSingleFrameOfSix, service, d1, d2, d3, d4, d5};
}

/// Two 16-bit values, low byte first, and one byte.
KParameters Pack(std::uint16_t first, std::uint16_t second, std::uint8_t last) {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(first), byte(first >> 8), byte(second), byte(second >> 8), last};
}

// Where the file gives no value, a request holds the wildcard that every slave answers to.
std::uint8_t GetNad(const ILINSlaveNode& slave) {
    return slave.GetAttributes().mConfiguredNad.value_or(kBroadcastNAD);
}

std::uint16_t GetSupplier(const ILINSlaveNode& slave) {
    return slave.GetAttributes().mSupplierId.value_or(kWildcardSupplierId);
}

std::uint8_t GetPid(const ILINFrame& frame) {
    return frame.GetId() <= kLinMaxFrameId ? AddIdParity(frame.GetId()) : kUnusedByte;
}

KFrameData AssignNad(const KArguments& arguments) {
    if (arguments.mList.IsAt(KToken::KKind::kNumber)) {
        // LIN 2.0 spells the values out.
        const std::uint8_t oldNad = arguments.Byte();
        const std::uint8_t newNad = arguments.Next();
        const auto supplier = arguments.Next<std::uint16_t>();
        const auto function = arguments.Next<std::uint16_t>();
        return MakeRequest(oldNad, kAssignNAD, Pack(supplier, function, newNad));
    }
    const ILINSlaveNode& slave = arguments.Slave();
    const KSlaveAttributes& attributes = slave.GetAttributes();
    return MakeRequest(attributes.mInitialNad.value_or(GetNad(slave)), kAssignNAD,
                       Pack(GetSupplier(slave), attributes.mFunctionId.value_or(kWildcardFunctionId), GetNad(slave)));
}

KFrameData ConditionalChangeNad(const KArguments& arguments) {
    const std::uint8_t nad = arguments.Byte();
    return MakeRequest(nad, kConditionalChangeNAD, arguments.NextFive());
}

KFrameData DataDump(const KArguments& arguments) {
    const std::uint8_t nad = GetNad(arguments.Slave());
    return MakeRequest(nad, kDataDump, arguments.NextFive());
}

KFrameData SaveConfiguration(const KArguments& arguments) {
    KFrameData request = MakeRequest(GetNad(arguments.Slave()), kSaveConfiguration,
                                     {kUnusedByte, kUnusedByte, kUnusedByte, kUnusedByte, kUnusedByte});
    request[1] = kSingleFrameOfOne;
    return request;
}

KFrameData AssignFrameIdRange(const KArguments& arguments) {
    const ILINSlaveNode& slave = arguments.Slave();
    const std::uint8_t start = arguments.Next();
    KParameters parameters{start, kUnusedByte, kUnusedByte, kUnusedByte, kUnusedByte};
    const std::span pids = std::span(parameters).subspan(1);
    if (!arguments.mList.IsAtEnd()) {
        std::ranges::generate(pids, [&] { return arguments.Next(); });
    } else {
        for (const ILINConfigurableFrame* pEntry : slave.GetConfigurableFrames()) {
            if (const int index = pEntry->GetPosition() - start; index >= 0 && index < std::ssize(pids)) {
                pids[index] = GetPid(pEntry->GetLINFrame());
            }
        }
    }
    return MakeRequest(GetNad(slave), kAssignFrameIdRange, parameters);
}

KFrameData AssignFrameId(const KArguments& arguments) {
    const ILINSlaveNode& slave = arguments.Slave();
    const ILINFrame& frame = arguments.mFrames.Require(arguments.mList.Expect(","));
    const ILINConfigurableFrame* pEntry = slave.GetConfigurableFrames().Find(frame.GetName());
    const auto messageId = pEntry != nullptr ? pEntry->GetMessageId() : std::nullopt;
    if (!messageId) {
        arguments.mList.Warn(
            fmt::format("node '{}' has no message id for frame '{}'", slave.GetName(), frame.GetName()));
    }
    return MakeRequest(
        GetNad(slave), kAssignFrameId,
        Pack(GetSupplier(slave), messageId.value_or(ILINConfigurableFrame::kDefaultMessageId), GetPid(frame)));
}

KFrameData UnassignFrameId(const KArguments& arguments) {
    KFrameData request = AssignFrameId(arguments);
    request.back() = kUnassignPID;
    return request;
}

KFrameData FreeFormat(const KArguments& arguments) {
    KFrameData request{arguments.Byte()};
    std::generate(request.begin() + 1, request.end(), [&] { return arguments.Next(); });
    return request;
}

struct KCommandSyntax {
    std::string_view mKeyword;
    KSlotKind mKind;
    KFrameData (*mpRead)(const KArguments&);
};

constexpr std::array kCommands{
    KCommandSyntax{"AssignNAD", KSlotKind::kAssignNad, AssignNad},
    KCommandSyntax{"ConditionalChangeNAD", KSlotKind::kConditionalChangeNad, ConditionalChangeNad},
    KCommandSyntax{"DataDump", KSlotKind::kDataDump, DataDump},
    KCommandSyntax{"SaveConfiguration", KSlotKind::kSaveConfiguration, SaveConfiguration},
    KCommandSyntax{"AssignFrameIdRange", KSlotKind::kAssignFrameIdRange, AssignFrameIdRange},
    KCommandSyntax{"AssignFrameId", KSlotKind::kAssignFrameId, AssignFrameId},
    KCommandSyntax{"UnassignFrameId", KSlotKind::kUnassignFrameId, UnassignFrameId},
    KCommandSyntax{"FreeFormat", KSlotKind::kFreeFormat, FreeFormat},
};

}  // namespace

std::optional<KCommand> ReadCommand(KCursor& cursor, const KSymbols<ILINSlaveNode>& slaves,
                                    const KSymbols<ILINFrame>& frames) {
    for (const KCommandSyntax& syntax : kCommands) {
        // Without braces behind it, the keyword is the name of a frame.
        if (KCursor ahead = cursor; ahead.Accept(syntax.mKeyword) && ahead.IsAt(KToken::KKind::kBlock)) {
            KCommand command{syntax.mKind, {}};
            cursor.Expect(syntax.mKeyword).List([&](KCursor& list) {
                command.mRequest = syntax.mpRead({list, slaves, frames});
            });
            return command;
        }
    }
    return std::nullopt;
}

}  // namespace TarnLib::NReader
