// Placeholder until the program's forms land.
namespace varnaby { int programInfoPlaceholder = 0; }
