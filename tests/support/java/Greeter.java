package fixture;

/** A singleton with one member of each kind that the bridge reaches. */
public class Greeter {
    public static int created = 0;
    public String name = "nobody";

    public static Greeter getInstance() {
        created++;
        return new Greeter();
    }

    public static Greeter getNothing() { return null; }
    public static long twice(long number) { return number * 2; }

    public String greet(String word) { return word + ", " + name; }
    public String kindOf(int number) { return "int"; }
    public String kindOf(double number) { return "double"; }
    public String kindOf(Object anything) { return "object"; }
    public boolean isNamed() { return !name.equals("nobody"); }
    public int[] reversed(int[] pair) { return new int[] {pair[1], pair[0]}; }
    public void join(String first, String[] rest) { name = first + ":" + String.join("+", rest); }
    public void fail() { throw new IllegalStateException("out of seed"); }
}
