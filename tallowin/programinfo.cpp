// Placeholder until the program's forms land.
namespace tallowin { int programInfoPlaceholder = 0; }
