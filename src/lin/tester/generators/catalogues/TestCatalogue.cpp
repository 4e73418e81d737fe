/*
 * Sizes a catalogue by walking its groups depth-first, adding to one total passed by reference.
 */
#include "lin/tester/generators/catalogues/TestCatalogue.h"

namespace SlaveConformanceTester {
namespace {

void Add(const KTestGroup& group, KCatalogueSize& size) {
    ++size.mGroups;
    for (const KTestCase& row : group.mRows) {
        if (row.mpSubgroup != nullptr) {
            // The row itself is no case: two plain rows plus a subgroup of three give 2 groups, 5
            // cases.
            Add(*row.mpSubgroup, size);
        } else {
            ++size.mCases;
        }
    }
}

}  // namespace

KCatalogueSize Measure(const KTestCatalogue& catalogue) {
    KCatalogueSize size;
    for (const KTestGroup& group : catalogue.mGroups) {
        Add(group, size);
    }
    return size;
}

}  // namespace SlaveConformanceTester
