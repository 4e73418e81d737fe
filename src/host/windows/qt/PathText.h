#pragma once

#include <functional>

#include <QString>

namespace NWidgets {

/// `full` as it fits, with an ellipsis where text is left out: first the middle of the folders, then the start of
/// the file name. A cut keeps whole characters as a reader sees them. `fits` tells whether a text fits; a shorter part
/// of the same path never fits worse.
QString ShortenPath(const QString& full, const std::function<bool(const QString&)>& fits);

}  // namespace NWidgets
