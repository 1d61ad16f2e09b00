#pragma once
// Small list operations for records that one text member identifies, as the lists kept in one preference
// entry are (the purchases still to credit, the reports still to send).
//
//   ReplaceOrAppend(purchases, purchase, &UncreditedPurchase::m_transactionId);
//   if (EraseByKey(purchases, transactionId, &UncreditedPurchase::m_transactionId)) Write(purchases);
//
// Plain functions over a vector; no state.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// Replaces the first record whose key equals a_record's, or appends a_record.
template <typename Record>
void ReplaceOrAppend(std::vector<Record>& a_records, const Record& a_record, std::string Record::*a_key) {
    const auto same = std::ranges::find(a_records, a_record.*a_key, a_key);
    if (same != a_records.end())
        *same = a_record;
    else
        a_records.push_back(a_record);
}

// Removes every record whose key is a_key; true when one went.
template <typename Record>
bool EraseByKey(std::vector<Record>& a_records, std::string_view a_key, std::string Record::*a_member) {
    return std::erase_if(a_records, [&](const Record& a_record) { return a_record.*a_member == a_key; }) > 0;
}

} // namespace frame
