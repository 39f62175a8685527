#pragma once
// The program's own version, which every data file records in `xVersao`
// once its table set is complete.

namespace schema {

struct Version {
    int major = 0;
    int minor = 0;
    int revision = 0;

    friend bool operator==(const Version&, const Version&) = default;
};

// Whether a is a later version than b.
inline bool later(const Version& a, const Version& b)
{
    if (a.major != b.major)
        return a.major > b.major;
    if (a.minor != b.minor)
        return a.minor > b.minor;
    return a.revision > b.revision;
}

inline constexpr Version programVersion{1, 7, 0};

}  // namespace schema
