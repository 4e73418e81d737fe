#pragma once

#include <memory>
#include <string_view>

#include "host/base/Path.h"

class KWindow;

/// While one lives, windows can be created and message boxes appear on the screen. While it waits for the user, it
/// also runs the calls that other threads queue for the main thread.
class KWindowSystem {
public:
    /// Throws std::runtime_error, worded for the user, if there is no display. One that is made while another lives
    /// only stands for that.
    KWindowSystem();
    KWindowSystem(const KWindowSystem&) = delete;
    KWindowSystem& operator=(const KWindowSystem&) = delete;

    /// Destroys the windows that are left.
    ~KWindowSystem();

    /// Serves all windows until `window` is closed.
    void Run(const KWindow& window);

private:
    class KToolkit;
    std::unique_ptr<KToolkit> mpToolkit;
};

/// Signals that a command was refused. Silent while no window system runs.
void MessageBeep();

/// Lets the user choose an existing file, starting at `path`, which takes the choice. False if there was none.
/// `description` names the files that end in `extension` (without its dot); it may be empty.
bool GUIShowOpenSingleFileDialog(NPathUtils::KPath& path, std::string_view description, std::string_view extension);

/// Starts `program` on `file` and doesn't wait for it. No shell is involved: `program` may be followed by options
/// and hold blanks within double quotes, and `file` is always one argument. False if it can't be started.
bool StartProgram(std::string_view program, const NPathUtils::KPath& file);
