#pragma once

#include <QString>

enum class Download { Done, Unreachable, Failed, TooLarge, Unknown };

/// Fetches a small file over verified TLS (plain http only from this machine), waiting a few seconds at most.
Download download(const QString& address, const QString& path);
