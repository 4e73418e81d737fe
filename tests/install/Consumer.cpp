#include <cstdlib>

#include "lin/module/Entry.h"
#include "lin/record/FrameRecords.h"

int main() {
    KApplication application({});
    if (!application.Attach(kLinModule)) {
        return EXIT_FAILURE;
    }
    const std::uint8_t data[] = {0x4A, 0x05, 0xF3};
    const int checksum = KILinMessage::CalcChecksum(1, 0x2B, data, KLinChecksumModel::kEnhanced);
    return checksum == 0x91 ? EXIT_SUCCESS : EXIT_FAILURE;
}
