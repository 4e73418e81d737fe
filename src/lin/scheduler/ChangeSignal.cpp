/*
 * Keeps the Boost signal behind a pointer to KSignal; the destructor is defaulted here because
 * unique_ptr needs the complete type to delete it.
 */
#include "lin/scheduler/ChangeSignal.h"

#include <boost/signals2/signal.hpp>

struct KChangeSignal::KSignal {
    boost::signals2::signal<void()> mSignal;
};

KChangeSignal::KChangeSignal() : mpSignal(std::make_unique<KSignal>()) {}

KChangeSignal::~KChangeSignal() = default;

boost::signals2::connection KChangeSignal::Connect(const std::function<void()>& handler) {
    return mpSignal->mSignal.connect(handler);
}

void KChangeSignal::Fire() const {
    mpSignal->mSignal();
}
