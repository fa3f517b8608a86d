/*
 * Splits the text of an enum's declaration into names and values, counting as the compiler does:
 * "A, B = 5, C" gives 0, 5 and 6.
 */
#include "engine/core/enum.h"

namespace molarkit {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
  std::vector<EnumMember> members;
  int next = 0;
  for (size_t start = 0; (start = declaration.find_first_not_of(", ", start)) != declaration.npos;) {
    const std::string_view member = declaration.substr(start, declaration.find(',', start) - start);
    if (const size_t equals = member.find('='); equals != member.npos) {
      next = std::stoi(std::string(member.substr(equals + 1)));
    }
    // The name is a view into `declaration`, whose text must therefore outlive the table.
    members.push_back({member.substr(0, member.find_first_of(" =")), next++});
    start += member.size();
  }
  return members;
}

}  // namespace molarkit
