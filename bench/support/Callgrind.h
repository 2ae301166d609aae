#pragma once

#include <functional>
#include <string>
#include <vector>

/// Counts of instructions, which unlike time do not depend on how much of a scene the cache holds, nor on what else
/// the machine is doing.
namespace Korvan::Bench::Callgrind {

/// Runs one of the benchmarks of this folder under callgrind, with those arguments, and returns the instructions of
/// each piece of work that it passed to `Count` under one of `names`, in their order. Raises an error when the program
/// fails or a piece was not counted.
std::vector<double> Run(const std::string& program, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& names);

/// In a program that `Run` started: counts `work` alone, under that name.
void Count(const char* name, const std::function<void()>& work);

} // namespace Korvan::Bench::Callgrind
