// Placeholder until the program's forms land.
namespace orlinde { int programInfoPlaceholder = 0; }
