#pragma once

#include <memory>

#include "linhost/Command.h"

// simulate

// convert

// trace

// stats

// generate

// master

// tester
