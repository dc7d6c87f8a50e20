/*
 * Reads quantities held between 0 and MAX_QUANTITY, with variants for optional keys.
 */
#include "data/tables/TableReaders.h"

namespace data {

double readQuantity(const JsonReader& value) {
    return value.numberIn(0, MAX_QUANTITY);
}

// The fallback serves only for an absent key and is not range-checked itself.
double readQuantityOr(const JsonReader& record, std::string_view key, double fallback) {
    const auto member = record.find(key);
    return member ? readQuantity(*member) : fallback;
}

int readAmountOr(const JsonReader& record, std::string_view key, int fallback) {
    const auto member = record.find(key);
    return member ? member->integerIn(0, MAX_QUANTITY) : fallback;
}

} // namespace data
