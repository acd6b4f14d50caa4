#pragma once

#include <QString>

/// Unreachable: no connection, or no such server. NoAnswer: the server was reached but did not answer in time.
enum class Download { Done, Unreachable, NoAnswer, Failed, TooLarge, Unknown };

/// Fetches a small file over verified TLS (plain http only from this machine), waiting a few seconds at most.
Download download(const QString& address, const QString& path);
