#pragma once
// A printout that could not be delivered: the printer or the PDF file could
// not be opened, or the page could not be drawn. The text is for the user.

#include <QString>

#include <stdexcept>

namespace prn {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}

    const QString& description() const { return description_; }

private:
    QString description_;
};

}  // namespace prn
