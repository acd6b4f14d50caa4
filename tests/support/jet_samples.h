#pragma once

#include "platform/files.h"

#include <gtest/gtest.h>

/// The sample bases in the Jet format lie outside the repository, in the folder that this variable names.
inline constexpr char JetSamplesVariable[] = "CORBELUNE_JET_BASES";

#define SKIP_WITHOUT_JET_SAMPLES()                                                                                     \
    if (qEnvironmentVariableIsEmpty(JetSamplesVariable))                                                               \
    GTEST_SKIP() << JetSamplesVariable << " does not name the folder of the sample Jet bases"

/// The bytes of "version-01", "version-21", "version-30" or "autre".
inline QByteArray jetSample(const QString& name)
{
    return readFile(joinPath(qEnvironmentVariable(JetSamplesVariable), "jet-" + name + ".mdb"));
}
