/*
 * Copies out the text items of a page in drawing order, skipping every other kind of item.
 */
#include "platform/print/PageRecord.h"

namespace prn {

std::vector<TextItem> PageRecord::texts() const
{
    std::vector<TextItem> result;
    for (const Item& item : items) {
        if (const auto* text = std::get_if<TextItem>(&item))
            result.push_back(*text);
    }
    return result;
}

}  // namespace prn
