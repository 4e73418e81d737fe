#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/base/Types.h"

/// One call on its way to the real-time layer.
struct KRTCommand {
    using KArgument = std::variant<std::int64_t, std::vector<std::uint8_t>, std::vector<std::uint32_t>, std::string>;

    std::string_view mFunction;
    KChannel mChannel = kNoChannel;
    std::vector<KArgument> mArguments;  ///< Those after the channel. Integers of any width and flags are int64.

    std::int64_t GetNumber(std::size_t position) const { return std::get<std::int64_t>(mArguments.at(position)); }
};

/// What the interface behind a channel says about itself.
struct KRTHardwareInfo {
    std::uint16_t mType = 0;
    std::uint16_t mVersion = 0;
    std::uint32_t mTransceiver = 0;
};

/// Whatever drives the buses: an interface's driver or a simulation. Calls may come from any thread.
class IRealTimeLayer {
public:
    virtual void Execute(const KRTCommand& command) = 0;

    virtual bool IsMasterMode(KChannel channel) const = 0;
    virtual bool CanSetMasterModeDuringMeasurement(KChannel channel) const = 0;

    /// Nothing for a channel without an interface.
    virtual std::optional<KRTHardwareInfo> GetHardwareInfo(KChannel channel) const = 0;

protected:
    ~IRealTimeLayer() = default;
};

/// Puts `pLayer` behind the functions of RTStub.h and returns the one that stood there. Without a layer, commands are
/// dropped and questions are answered with no.
IRealTimeLayer* SetRealTimeLayer(IRealTimeLayer* pLayer);
IRealTimeLayer* GetRealTimeLayer();

/// A command of the real-time layer that is called like a function, channel first. The layer tells the commands apart
/// with `RTLINStartScheduler.Matches(command)`.
template <typename... Parameters>
class KRTFunction {
public:
    explicit constexpr KRTFunction(std::string_view name) : mName(name) {}

    void operator()(KChannel channel, const Parameters&... arguments) const {
        if (IRealTimeLayer* pLayer = GetRealTimeLayer()) {
            pLayer->Execute({mName, channel, {Pack(arguments)...}});
        }
    }

    bool Matches(const KRTCommand& command) const { return command.mFunction == mName; }

private:
    template <typename T>
    static KRTCommand::KArgument Pack(const T& argument) {
        if constexpr (std::is_scalar_v<T>) {
            return static_cast<std::int64_t>(argument);
        } else {
            return argument;
        }
    }

    std::string_view mName;
};
