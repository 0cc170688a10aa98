// Python values as text and numbers. A value of the wrong type throws std::bad_cast.
#pragma once

#include <boost/python/object.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

std::string ExtractString(const boost::python::object& value);
int ExtractInt(const boost::python::object& value);
long ExtractLong(const boost::python::object& value);
double ExtractDouble(const boost::python::object& value);
bool ExtractBool(const boost::python::object& value);

std::string_view GetPyTypeName(const boost::python::object& value);
std::string PyValueToString(const boost::python::object& value);

// Nested lists and arrays are flattened. Any failure throws a plain std::exception.
std::vector<std::string> PyObjectToStringList(const boost::python::object& value);

// Clears the pending Python error. Throws std::bad_alloc for a lack of memory, which is no fault of
// the card at hand.
void DropPythonError();

// Clears the pending Python error and gives its text; empty when none is pending. Throws likewise.
std::string TakePythonError();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
