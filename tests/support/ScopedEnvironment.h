/*
 * Changes one environment variable for a scope and restores its earlier state on destruction.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable for the lifetime of this object.
class TScopedEnvironment {
public:
    TScopedEnvironment(const char* Name, const QByteArray& Value)
        : Name(Name), Had(qEnvironmentVariableIsSet(Name)), Previous(qgetenv(Name)) {
        qputenv(Name, Value);
    }
    ~TScopedEnvironment() {
        // Had separates unset from set-but-empty, so a variable that was unset beforehand is
        // removed rather than left empty.
        if (Had)
            qputenv(Name, Previous);
        else
            qunsetenv(Name);
    }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object.
    const char* Name;
    bool Had;
    QByteArray Previous;
};
