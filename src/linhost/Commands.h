/*
 * Declares the makers of the launcher's commands; the caller owns each object and works with it
 * through ICommand alone.
 */
#pragma once

#include <memory>

#include "linhost/Command.h"

std::unique_ptr<ICommand> MakeSimulateCommand();

std::unique_ptr<ICommand> MakeConvertCommand();

std::unique_ptr<ICommand> MakeTraceCommand();

std::unique_ptr<ICommand> MakeStatsCommand();

std::unique_ptr<ICommand> MakeGenerateCommand();

std::unique_ptr<ICommand> MakeMasterCommand();

std::unique_ptr<ICommand> MakeTesterCommand();
