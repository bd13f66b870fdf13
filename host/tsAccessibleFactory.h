// SPDX-License-Identifier: MIT
#pragma once

// The accessible interfaces of the host's widgets whose Qt base class's
// interface would read them wrongly to a screen reader.
namespace tsAccessibleFactory {

// Makes Qt use them. Called as bound widgets are made: an application object
// that goes clears the factories installed until then, as a program that
// reads its command line with a QCoreApplication of its own does.
void install();

} // namespace tsAccessibleFactory
