#include "lin/tester/settings/Lin21AndHigherIUTSettings.h"

#include "host/database/Bus.h"
#include "lin/channel/LinFileRevision.h"

namespace SlaveConformanceTester {

boost::shared_ptr<IIUTSettings> KLin21OrLIN22IUTSettings::Clone() const {
    return boost::make_shared<KLin21OrLIN22IUTSettings>(*this);
}

boost::shared_ptr<IIUTSettings> KISO17987IUTSettings::Clone() const {
    return boost::make_shared<KISO17987IUTSettings>(*this);
}

std::unique_ptr<LinFileRevision> KISO17987IUTSettings::GetDatabaseFileRevision() const {
    using enum LinFileRevision::KSource;
    const auto text = ReadNode(std::optional<std::string>(),
                               [](const TarnLib::ILINSlaveNode& node) { return node.GetBus().GetRevision(); });
    auto pRevision = std::make_unique<LinFileRevision>();
    pRevision->SetVersionSource(IsNodeCapabilityFileUsed() ? kNcf : kLdf);
    return text && ParseLinFileRevision(*pRevision, *text) ? std::move(pRevision) : nullptr;
}

}  // namespace SlaveConformanceTester
