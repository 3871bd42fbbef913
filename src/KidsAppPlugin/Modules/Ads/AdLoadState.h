#pragma once

/// Where the load cycle of a full-screen ad stands.
enum class AdLoadState { None = 0, Loading = 1, Loaded = 2, Failed = 3 };
