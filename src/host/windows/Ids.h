#pragma once

// The named ids are in host/windows/resources, a header for each area.

/// Number of a control within its window, or of a menu command.
enum class KControlId : int {};

inline constexpr KControlId kNoControl{0};
inline constexpr KControlId kIdOk{1};
inline constexpr KControlId kIdCancel{2};

/// For runs of controls with consecutive numbers.
constexpr KControlId operator+(KControlId first, int offset) {
    return KControlId{static_cast<int>(first) + offset};
}

enum class KTemplateId : int {};
enum class KMenuId : int {};
enum class KBitmapId : int {};
enum class KHelpId : int {};
enum class KTimerId : int {};
