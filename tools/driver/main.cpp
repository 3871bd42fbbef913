/*
 * Runs a driver on standard input and output; errors go to stderr, apart from the answers.
 */
#include <cstdio>
#include <exception>
#include <iostream>

#include "Driver.h"

int main(int argc, char** argv) {
    App::Options options;
    // Tests whether a code is present, not its value, so 0 also exits here.
    if (auto code = App::ParseOptions(argc, argv, options)) return *code;
    try {
        Driver::Driver driver(options);
        return driver.Serve(std::cin, std::cout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "supermarket-driver: %s\n", e.what());
        return 1;
    }
}
